/*
 * Deals many decks by each of three shuffles and reports how often a deal is lopsided. Each
 * shuffle yields an order of the same deck, and `measure` deals it out, picks a trump and keeps
 * the extremes among the hands. `startBenchmark` counts the samples that fail.
 */
#include "screens/table/peer/deal_benchmark.h"

#include <algorithm>
#include <functional>

#include "base/log.h"
#include "base/random.h"
#include "shell/settings.h"

namespace brambek::table {
namespace {

constexpr int dealsPerMethod = 1000;

}

// A setting that is absent falls back to the default in `DealSettings`.
DealSettings readDealSettings(const Settings& settings) {
    const DealSettings usual;
    return {settings.getInt("deal_repeats_min", usual.dealRepeatsMin),
            settings.getInt("deal_repeats_max", usual.dealRepeatsMax),
            settings.getInt("deal_position_min", usual.dealPositionMin),
            settings.getInt("deal_position_max", usual.dealPositionMax)};
}

std::vector<std::string> DealBenchmark::startBenchmark() {
    const std::pair<std::string_view, std::function<Sample()>> methods[] = {
        {"OLD", [this] { return oldDealBenchmark(); }},
        {"NEW", [this] { return newDealBenchmark(); }},
        {"REAL", [this] { return newDealRealisticBenchmark(); }},
    };
    std::vector<std::string> lines;
    for (const auto& [name, deal] : methods) {
        int failed = 0;
        // `failed()` adds 0 or 1, so 37 lopsided deals of 1000 are reported as 3.7%.
        for (int count = 0; count < dealsPerMethod; ++count) failed += deal().failed();
        lines.push_back(fmt::format("{} ALGO Failed deals {} {}%", name, failed, 100.0 * failed / dealsPerMethod));
        logInfo("{}", lines.back());
    }
    return lines;
}

DealBenchmark::Sample DealBenchmark::oldDealBenchmark() {
    CardList order = cardsOf(deck_).list();
    std::array<double, Card::idLimit> keys{};
    // The keys are drawn before sorting, so that a card keeps the same key through all
    // comparisons.
    for (const Card card : order) keys[card.id()] = random_.unit();
    std::ranges::sort(order, {}, [&](Card card) { return keys[card.id()]; });
    return measure(std::move(order));
}

DealBenchmark::Sample DealBenchmark::newDealBenchmark() {
    CardList order = cardsOf(deck_).list();
    random_.shuffle(order);
    return measure(std::move(order));
}

DealBenchmark::Sample DealBenchmark::newDealRealisticBenchmark(CardList order) {
    if (order.empty()) order = cardsOf(deck_).list();
    for (int moves = draw(settings_.dealRepeatsMin, settings_.dealRepeatsMax); moves > 0; --moves) {
        const int position = draw(settings_.dealPositionMin, settings_.dealPositionMax);
        // A position outside the deck uses up its move without changing the order.
        if (position < 1 || position > std::ssize(order)) continue;
        // Moves one card to the bottom and closes the gap: position 3 of A B C D gives A B D C.
        std::rotate(order.begin() + position - 1, order.begin() + position, order.end());
    }
    return measure(std::move(order));
}

int DealBenchmark::draw(int lowest, int highest) {
    // A range whose ends are reversed shrinks to its lowest value: 5 to 2 draws 5.
    return random_.between(lowest, std::max(lowest, highest));
}

DealBenchmark::Sample DealBenchmark::measure(CardList order) {
    std::array<CardSet, rules::seatCount> hands;
    // Cards go round the hands one at a time, so neighbours in the order land in different hands.
    for (std::size_t index = 0; const Card card : order) hands[index++ % hands.size()] |= card;

    // The trump is drawn apart from the cards, so the order does not decide it.
    const Suit trump = random_.pick(rules::plainSuits);
    Sample sample{.order = std::move(order)};
    for (const CardSet hand : hands) {
        sample.mostTrumps = std::max(sample.mostTrumps, (hand & trumps(trump)).size());
        for (const Suit suit : rules::plainSuits)
            sample.longestSuit = std::max(sample.longestSuit, countSuit(hand, suit));
    }
    return sample;
}

}  // namespace brambek::table
