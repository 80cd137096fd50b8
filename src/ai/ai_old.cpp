/*
 * Chooses a computer seat's trump suit and its cards by fixed preferences, without playing ahead.
 * For each card a short-lived Turn works out the facts of the moment, then goes through ordered
 * searches of the hand until one finds something. Its entry point depends on the seat's step in
 * the trick: the lead, the second card, or a later one. What seats have shown they lack is kept
 * between calls and must be brought up to date before a Turn is made, as its constructor reads it.
 */
#include "ai/ai_old.h"

#include "base/random.h"
#include "rules/trick.h"

#include <algorithm>

namespace brambek::ai {

using namespace rules;

namespace {

/// `top` and `bottom` go by suit number and then by value; `highest` and `lowest` by value alone.
enum class Pick { any, lowest, highest, bottom, top };

// One wish in a list of falling preference: which cards will do, and which of them to take.
struct Search {
    Pick pick;
    CardSet among;
};

constexpr CardSet trumpLine = cardsOf(TRUMP_LINE);
constexpr CardSet queenAndKocherga{QUEEN_TREF, KOCHERGA};

// The bound itself is left out, so the difference of two such sets holds the values above the
// first bound, up to and including the second.
constexpr CardSet valuesAbove(int value) {
    CardSet cards;
    for (const Card card : allCards) {
        if (card.value() > value) cards |= card;
    }
    return cards;
}

/// Tens and aces, and with them the two queens that share their values.
constexpr CardSet highCards = valuesAbove(rank::king) - valuesAbove(rank::ace);

/// One decision of one seat.
class Turn {
public:
    Turn(const TableState& state, const CardTable& cards, const Deal& deal, const VoidRecords& records, Random& random)
        : state_(state),
          cards_(cards),
          deal_(deal),
          random_(random),
          player_(state.whatPlayerIsMakingTurn),
          trumps_(trumps(state.suite)),
          plain_(allCards - trumps_),
          required_(followingCards(state.turnSuite, state.suite)),
          canFollow_(!(deal.hands[player_] & required_).empty()),
          kochergaIsOut_(deal.allTaken().contains(KOCHERGA)),
          isKochergaInAction_(!kochergaIsOut_ && (deal.onTable().contains(KOCHERGA) || state.turnStep == 3)),
          nextLacksKocherga_(records[nextPlayer(player_)].noKocherga),
          careful_(isKochergaInAction_ ? allCards - QUEEN_TREF : allCards) {}

    std::optional<Card> firstTurn() const {
        if (const auto card = find({{Pick::any, plain_ & plainCardsOfRank(rank::ace)},
                                    {Pick::any, plain_ & plainCardsOfRank(rank::ten)},
                                    {Pick::lowest, plain_}})) {
            return card;
        }
        // Only trumps can be left in the hand here, as the last search above takes any plain card.
        if (!isSameTeam(player_, state_.firstPlayerMove)) return anyOf(allCards);
        return find({{Pick::lowest, allCards - trumpLine},
                     {Pick::lowest, trumpLine - queenAndKocherga},
                     {Pick::any, allCards}});
    }

    std::optional<Card> firstOfPair() const {
        if (const auto card = topTrumpPlay(kochergaIsOut_ || (!isKochergaInAction_ && nextLacksKocherga_))) return card;
        // Empty on a trump lead, which switches off the searches that use it. A seat that follows
        // trumps then only tries to beat the turn's value, and one that has none plays any card.
        const CardSet onPlainLead = isTrumpTurn(state_.turnSuite, state_.suite) ? CardSet{} : allCards;
        const auto card = canFollow_
                              ? find({{Pick::highest, onPlainLead & required_ & highCards},
                                      {Pick::highest, (required_ & valuesAbove(state_.turnValue)) - queenAndKocherga}})
                              : find({{Pick::top, (onPlainLead & trumps_) - queenAndKocherga}});
        return card ? card : anyOf(playable());
    }

    std::optional<Card> secondOfPair() const {
        // At step 3 the kocherga counts as in action until it has been taken, which holds the
        // queen back. The last seat has nobody after it, so for it only a kocherga already on the
        // table matters.
        if (const auto card = topTrumpPlay(!isKochergaInAction_ && (nextLacksKocherga_ || playsLast()))) return card;
        const auto card = canFollow_ ? followSuit() : partnerLeads() ? feedPartner() : discardOrTrump();
        // The plans above can come back empty, for instance when a seat that cannot follow has
        // only the queen of clubs left while `careful_` leaves her out. Any allowed card is played
        // then.
        return card ? card : find({{Pick::any, playable()}});
    }

private:
    /// The card of the first search that finds one.
    std::optional<Card> find(std::initializer_list<Search> searches) const {
        using enum CardTable::Order;
        for (const auto& [pick, among] : searches) {
            const auto order = pick == Pick::lowest    ? byValue
                               : pick == Pick::highest ? byValueDescending
                               : pick == Pick::top     ? byIdDescending
                                                       : byId;
            const CardList found = cards_.searchHand(player_, among, order);
            // Except for a random pick, the order has already put the wanted card in front.
            if (!found.empty()) return pick == Pick::any ? random_.pick(found) : found.front();
        }
        return std::nullopt;
    }

    /// A random one of `cards`, sparing the queen of clubs and the kocherga if it can.
    std::optional<Card> anyOf(CardSet cards) const {
        return find({{Pick::any, cards - queenAndKocherga}, {Pick::any, cards}});
    }

    /// The kocherga onto the other team's queen of clubs, or the own queen when the moment looks safe.
    std::optional<Card> topTrumpPlay(bool queenLooksSafe) const {
        const bool opponentLandQueen =
            deal_.onTable().contains(QUEEN_TREF) && !isSameTeam(deal_.playerOf(QUEEN_TREF), player_);
        // Without a playable kocherga this gives nothing, and the caller goes on to its ordinary
        // choices.
        if (opponentLandQueen) return find({{Pick::top, playable() & KOCHERGA}});
        return queenLooksSafe ? find({{Pick::top, playable() & QUEEN_TREF}}) : std::nullopt;
    }

    std::optional<Card> followSuit() const {
        if (partnerLeads())
            return find({{Pick::highest, required_ & highCards}, {Pick::highest, required_ & careful_}});
        if (highCardsOnTable() > 0) {
            // With a ten or an ace to win, the strongest card is tried, but only if it beats the
            // table. Otherwise the seat falls through to its lowest card and keeps its own high
            // ones.
            const auto top = find({{Pick::top, (required_ & careful_) - KOCHERGA}});
            if (outranksTable(top)) return top;
        }
        return find({{Pick::lowest, (required_ & careful_) - highCards}, {Pick::lowest, required_ & careful_}});
    }

    std::optional<Card> feedPartner() const {
        // Nobody can take the trick from the partner any more, so a high card goes into it first.
        if (playsLast()) {
            return find({{Pick::highest, highCards - trumpLine}, {Pick::highest, plain_}, {Pick::lowest, careful_}});
        }
        const CardSet spare = careful_ - KOCHERGA;
        if (!trumpOnTable()) {
            return find({{Pick::top, trumps_ & spare}, {Pick::highest, highCards}, {Pick::highest, spare}});
        }
        return find({{Pick::highest, plain_ & highCards},
                     {Pick::highest, highCards},
                     {Pick::highest, plain_},
                     {Pick::any, spare}});
    }

    std::optional<Card> discardOrTrump() const {
        if (highCardsOnTable() == 0) {
            return find({{Pick::bottom, careful_ - highCards}, {Pick::lowest, plain_}, {Pick::lowest, careful_}});
        }
        if (const auto card = trumpRichTrick()) return card;
        return find({{Pick::lowest, trumps_ & careful_},
                     {Pick::lowest, plain_ - highCards},
                     {Pick::lowest, allCards - trumpLine},
                     {Pick::lowest, careful_}});
    }

    std::optional<Card> trumpRichTrick() const {
        const CardSet spareTrumps = (trumps_ & careful_) - KOCHERGA;
        if (trumpOnTable()) {
            return outranksTable(find({{Pick::top, careful_ - KOCHERGA}})) ? find({{Pick::top, spareTrumps}})
                                                                           : std::nullopt;
        }
        if (playsLast()) return find({{Pick::lowest, cardsOf(state_.suite) & highCards}, {Pick::bottom, spareTrumps}});
        // With two or more high cards on the table the queen of clubs may be risked. At step 3
        // with the kocherga still out, one ten leaves her in the hand, while a ten and an ace let
        // her be played.
        return find({{Pick::top, highCardsOnTable() >= 2 ? trumps_ - KOCHERGA : spareTrumps}});
    }

    CardSet playable() const { return canFollow_ ? required_ : allCards; }
    bool playsLast() const { return state_.turnStep == seatCount; }
    bool partnerLeads() const { return getTrickLeader(state_, deal_) == partnerOf(player_); }
    bool trumpOnTable() const { return !(deal_.onTable() & trumps_).empty(); }
    // The trump line is taken out because `highCards` also holds queens, by their value.
    int highCardsOnTable() const { return ((deal_.onTable() & highCards) - trumpLine).size(); }
    bool outranksTable(std::optional<Card> card) const { return card && *card > deal_.onTable().back(); }

    const TableState& state_;
    const CardTable& cards_;
    const Deal& deal_;
    Random& random_;
    // Members are initialised in the order they are declared here, and most of them are computed
    // from earlier ones: `careful_` needs `isKochergaInAction_`, which needs `kochergaIsOut_`.
    // Moving one up would let it read a value not yet set.
    const Seat player_;
    const CardSet trumps_;
    const CardSet plain_;
    const CardSet required_;
    const bool canFollow_;
    const bool kochergaIsOut_;
    const bool isKochergaInAction_;
    const bool nextLacksKocherga_;
    /// Every card, but not the queen of clubs while the kocherga is in action.
    const CardSet careful_;
};

}  // namespace

Suit OldComputerPlayer::chooseSuite(Seat player) const {
    const auto length = [&](Suit suit) {
        return cards_.searchHand(player, cardsOf(suit), CardTable::Order::byId).size();
    };
    // Of equally long suits the first in `plainSuits` wins: with lengths 2, 3 and 3 it is the
    // second. A hand with none of them gives Suit::none.
    const Suit longest = std::ranges::max(plainSuits, {}, length);
    return length(longest) == 0 ? Suit::none : longest;
}

std::optional<Card> OldComputerPlayer::getAiTurn(const TableState& state) {
    const Deal deal = cards_.read();
    if (state.turnStep == 1) {
        // A card that the rules demand for the first turn goes out before any preference is asked.
        if (state.firstTurnRequiredCardID) return state.firstTurnRequiredCardID;
        return Turn(state, cards_, deal, playersSettings, random_).firstTurn();
    }

    // Once the kocherga has been taken, no seat can hold it, so every record says so.
    if (deal.allTaken().contains(KOCHERGA)) {
        for (VoidRecord& record : playersSettings) record.noKocherga = true;
    }
    const Seat player = state.whatPlayerIsMakingTurn;
    // A seat that cannot follow is noted here, at its own turn, for the seats that later decide
    // with it as their next player.
    if ((deal.hands[player] & followingCards(state.turnSuite, state.suite)).empty()) {
        playersSettings[player].markShowOut(state.turnSuite, state.suite);
    }
    const Turn turn(state, cards_, deal, playersSettings, random_);
    return state.turnStep == 2 ? turn.firstOfPair() : turn.secondOfPair();
}

}  // namespace brambek::ai
