#pragma once
/// The rules that a match is played by. The enumerators carry the numbers of the settings and of the wire.

#include "rules/deck.h"

namespace brambek::rules {

/// Where the match is played. The places differ in a few corners: the fallback trump, the first deal's exchange,
/// who is asked to exchange first, and the third re-deal.
enum class Venue : std::uint8_t { offline, online, peerHosted };

enum class DeckSortType : std::uint8_t { fisherYates, riffles, alternating };

/// Whose holder leads the first deal. The ace must also be the card that is led.
enum class FirstTurnCard : std::uint8_t { jackOfClubs = 1, aceOfDiamonds };

/// The award for taking every trick.
enum class LucySetting : std::uint8_t { twelveInFirstDeal = 1, alwaysSix, alwaysTwelve };

/// The hands that make a deal void.
enum class RetakeType : std::uint8_t {
    fewPoints = 1,
    fourQueens,
    longSuit,
    kochergaAndThreeQueens,
    kochergaAndAllQueens
};

inline constexpr std::array allRetakeTypes{RetakeType::fewPoints, RetakeType::fourQueens, RetakeType::longSuit,
                                           RetakeType::kochergaAndThreeQueens, RetakeType::kochergaAndAllQueens};

constexpr int number(RetakeType type) {
    return static_cast<int>(type);
}

/// Which of the re-deal rules are on.
using RetakeRules = KeyedArray<RetakeType, bool, allRetakeTypes.size()>;

// Stored and received numbers; one that means nothing gets the meaning that the tables have always given it.
constexpr DeckSortType toDeckSortType(std::int64_t number) {
    return number == 0 ? DeckSortType::fisherYates : number == 2 ? DeckSortType::alternating : DeckSortType::riffles;
}
constexpr FirstTurnCard toFirstTurnCard(std::int64_t number) {
    return number == 1 ? FirstTurnCard::jackOfClubs : FirstTurnCard::aceOfDiamonds;
}
constexpr LucySetting toLucySetting(std::int64_t number) {
    return number == 1 || number == 3 ? static_cast<LucySetting>(number) : LucySetting::alwaysSix;
}

struct Options {
    Venue venue = Venue::offline;
    Deck cardsAmount = Deck::cards32;
    DeckSortType deckSortType = DeckSortType::fisherYates;
    Suit permaSuite = Suit::none;
    FirstTurnCard firstTurnCard = FirstTurnCard::jackOfClubs;
    RetakeRules retakes{{true, true, true, false, false}};
    LucySetting lucySetting = LucySetting::twelveInFirstDeal;
    /// Otherwise awards count against the deal's losers, and the team that reaches `pointsToWin` loses the match.
    bool pointsGoToWinners = false;
    int pointsToWin = 12;
    /// Away from the offline tables: where global seat 1 sits. Ties are broken from it, so that all screens agree.
    Seat hostSeat = Seat::one;

    bool operator==(const Options&) const = default;
};

}  // namespace brambek::rules
