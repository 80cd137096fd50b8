#pragma once
/// An online match as one party derives it from the channel's messages. No message announces a trick, a re-deal or
/// a score, so the four players and the table server all run this same class, each from its own chair.

#include "protocol/table_messages.h"
#include "rules/dealing.h"
#include "rules/exchange.h"
#include "rules/match_end.h"
#include "rules/scoring.h"

namespace brambek::protocol {

/// The rules of a table with these options, from the host's chair.
rules::Options rulesOf(const TableOptions& table, rules::Venue venue = rules::Venue::online);

struct VoidDeal {
    rules::RetakeType type;
    rules::Retake retake;
};

/// What followed from an action, for a screen to show.
struct Consequences {
    /// The trick that the card completed, and who took it. Nobody takes a trick in which the queen is captured.
    rules::CardSet trick;
    rules::Seat trickWinner = rules::Seat::none;
    /// The deal is over, and this score has been booked.
    std::optional<rules::DealScore> score;
    /// The seat that an exchange left without trumps.
    rules::Seat noTrumpPlayer = rules::Seat::none;
};

/// The state changes at once with each call; all seats in it are local ones.
class OnlineMatch {
public:
    explicit OnlineMatch(const rules::Options& rules);

    /// Before the first deal or snapshot.
    void sitAt(GlobalSeat myGlobalID);

    // A deal: the three messages, then the dealing (`rules::dealCard` for each card, or `rules::dealAll`, from
    // `state.firstPlayerMove`), then `settleDeal`.
    void setVars(const SetVars& vars);
    /// False, with nothing changed, when it is not the deck that this table plays with.
    bool getDeck(const GetDeck& deck);
    void startNewGame();
    /// Counts a void deal and waits for the next, or goes on to the trump choice, the exchange or the first lead.
    std::optional<VoidDeal> settleDeal();

    /// The stamp that the next action carries.
    Stamp nextStamp() const { return {turnID + 1, state.round}; }
    /// Whether the action fits the phase, the seat and the rules, and its stamp, if it has one, is the next.
    bool allows(const TableAction& action) const;
    /// Takes an action that is allowed.
    Consequences apply(const TableAction& action);
    /// The move as the seat to move sends it.
    TableAction actionOf(const Move& move) const;
    /// The partner's acceptance of the offered trump, for its card `returned`.
    ExchangeCards exchangeFor(rules::Card returned) const;

    /// Ends the deal and books its score: that of a capture of the queen by `captor`, or else of the cards as they lie.
    rules::DealScore finishDeal(std::optional<rules::Team> captor = {});
    /// Empty between deals, when the cards are those of a deal that is void or has been scored already.
    rules::Deal dealInProgress() const;

    /// The end that a player brings about by leaving or timing out. The state keeps its points, without the award.
    rules::MatchEnd endByLeaver(UserID user, rules::EndStatus how) const;

    /// The timers, and the switches for chat and the remaining cards, are the caller's to fill in.
    TableSnapshot snapshot() const;
    void restore(const TableSnapshot& snapshot);

    GlobalPoints matchPoints() const;
    void setMatchPoints(GlobalPoints points);

    Seating seating;
    TableTerms terms;
    rules::Options options;
    /// `whatPlayerIsMakingTurn` is whoever must act, also in the trump choice and the exchange.
    rules::TableState state;
    rules::CardTable cards;
    GameStatus gameStatus = GameStatus::waiting_for_players;
    /// The number of actions in this deal. A table without a server counts only the cards.
    int turnID = 0;
    /// What is being asked about or offered, during an exchange.
    std::optional<rules::LastTrump> lastTrump;
    /// The team whose kocherga ended the last deal.
    std::optional<rules::Team> kochergaTeam;

private:
    void setTerms(const TableTerms& newTerms);
    bool allowsMove(const Move& move) const;
    /// The single trump that a snapshot of an exchange is about: that of the seat it names, or else of the team.
    std::optional<rules::LastTrump> lastTrumpOf(const TableSnapshot& snapshot) const;
    /// Asks about the next last trump, or starts the play.
    void exchangeLastSuiteCheck(std::optional<rules::Team> after = {});
    Consequences putCardOnTable(rules::Card card);
    /// Between deals the host's seat is shown as the one to move.
    void waitForDeck();
};

}  // namespace brambek::protocol
