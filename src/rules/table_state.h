#pragma once
/// The variables of a match besides the cards themselves.

#include "rules/card.h"
#include "rules/seat.h"

namespace brambek::rules {

struct TableState {
    /// The number of the deal, from 1.
    int round = 1;
    int playerTeamPoints = 0;
    int opponentTeamPoints = 0;
    /// Match points carried over from 60:60 deals.
    int eggs = 0;
    /// Void deals in a row.
    int drawTries = 0;
    /// The seat that leads the deal's first trick. Until the first deal stands it is the seat that is dealt first, or
    /// offline `none`.
    Seat firstPlayerMove = Seat::one;

    /// The trump suit.
    Suit suite = Suit::none;
    Seat whatPlayerIsMakingTurn = Seat::none;
    /// The place of the next card in the trick, 1 to 4. It stays 4 while a full trick lies on the table.
    int turnStep = 1;
    /// The card that led the trick.
    Suit turnSuite = Suit::none;
    int turnValue = 0;
    std::optional<Card> firstTurnRequiredCardID;

    int& matchPoints(Team team) { return team == Team::one ? playerTeamPoints : opponentTeamPoints; }
    int matchPoints(Team team) const { return team == Team::one ? playerTeamPoints : opponentTeamPoints; }

    /// Gives the lead of a new trick to `leader`.
    void startTrick(Seat leader) {
        whatPlayerIsMakingTurn = leader;
        turnStep = 1;
        turnSuite = Suit::none;
        turnValue = 0;
    }

    /// Forgets the deal and keeps the match.
    void setNewGameVars() {
        startTrick(Seat::none);
        suite = Suit::none;
        firstTurnRequiredCardID.reset();
    }

    bool operator==(const TableState&) const = default;
};

}  // namespace brambek::rules
