#pragma once
/// A diagnostic for the console: how often each of three ways of ordering a deck gives somebody a lopsided hand.

#include <string>
#include <vector>

#include "screens/table/view/vocabulary.h"

namespace brambek {
class Settings;
}

namespace brambek::table {

/// The ranges of the shuffle by hand: how many cards are moved to the bottom, and from which positions.
struct DealSettings {
    int dealRepeatsMin = 1000;
    int dealRepeatsMax = 2000;
    int dealPositionMin = 1;
    int dealPositionMax = 20;
};

DealSettings readDealSettings(const Settings& settings);

class DealBenchmark {
public:
    struct Sample {
        /// The most trumps, and the most cards of one plain suit, that any hand got.
        int mostTrumps = 0;
        int longestSuit = 0;
        CardList order;

        bool failed() const { return mostTrumps >= 7 || longestSuit >= 5; }
    };

    DealBenchmark(Deck deck, const DealSettings& settings, Random& random)
        : deck_(deck), settings_(settings), random_(random) {}

    /// Logs a line for each way, and returns them.
    std::vector<std::string> startBenchmark();

    /// Orders the cards by random keys.
    Sample oldDealBenchmark();
    Sample newDealBenchmark();
    /// Starts from the sorted deck unless it is given an order.
    Sample newDealRealisticBenchmark(CardList order = {});

private:
    int draw(int lowest, int highest);
    Sample measure(CardList order);

    Deck deck_;
    DealSettings settings_;
    Random& random_;
};

}  // namespace brambek::table
