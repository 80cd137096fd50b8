#pragma once
/// What the play has shown that a seat does not hold.

#include "rules/card_set.h"
#include "rules/seat.h"

namespace brambek::ai {

struct VoidRecord {
    rules::KeyedArray<rules::Suit, bool, 5> noSuites;
    bool noKocherga = false;

    constexpr void markNoTrumps(rules::Suit trump) {
        if (trump != rules::Suit::none) noSuites[trump] = true;
        noSuites[rules::TRUMP_LINE] = true;
        noKocherga = true;
    }

    /// The seat could not follow a lead of `turnSuite`.
    constexpr void markShowOut(rules::Suit turnSuite, rules::Suit trump) {
        if (isTrumpTurn(turnSuite, trump)) {
            markNoTrumps(trump);
        } else if (turnSuite != rules::Suit::none) {
            noSuites[turnSuite] = true;
        }
    }

    /// The cards that `noSuites` rules out. Trumps go only all together.
    constexpr rules::CardSet lackedSuits(rules::Suit trump) const {
        rules::CardSet lacked;
        for (const rules::Suit suit : rules::plainSuits) {
            if (suit != trump && noSuites[suit]) lacked |= cardsOf(suit);
        }
        if (noSuites[rules::TRUMP_LINE] && (trump == rules::Suit::none || noSuites[trump])) lacked |= trumps(trump);
        return lacked;
    }

    constexpr bool operator==(const VoidRecord&) const = default;
};

using VoidRecords = rules::PerSeat<VoidRecord>;

}  // namespace brambek::ai
