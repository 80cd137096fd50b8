/*
 * Measures the Monte Carlo search on 64 prepared positions, drawn at random for each iteration.
 * The generator starts from a fixed seed, so every run prepares the same positions.
 */
#include "ai/search.h"

#include "base/random.h"
#include "rules/shuffle.h"

#include <benchmark/benchmark.h>

namespace brambek::ai {
namespace {

using namespace rules;

/// The largest search there is: a free lead from seven cards, after one trick of the large deck.
View secondLead(Random& random) {
    Deal deal;
    Seat seat = Seat::one;
    // Seats take cards in turn until each holds seven; what is left of the deck counts as taken by
    // seat one.
    for (const Card card : shuffledDeck({}, 1, random)) {
        (deal.hands[seat].size() < 7 ? deal.hands[seat] : deal.taken[Seat::one]) |= card;
        seat = nextPlayer(seat);
    }
    return snapshot({.suite = random.pick(plainSuits), .whatPlayerIsMakingTurn = Seat::one}, deal);
}

void Search(benchmark::State& state) {
    const int samples = PROFILES.back().pimcSamples;
    Random random(1);
    std::vector<View> views(64);
    for (View& view : views) view = secondLead(random);

    std::int64_t playouts = 0;
    for (auto _ : state) {
        const View& view = random.pick(views);
        benchmark::DoNotOptimize(pimcScores(view, view.hand, samples, random));
        // Each card of the hand is a candidate, tried once per sample.
        playouts += samples * view.hand.size();
    }
    state.counters["playouts"] = {static_cast<double>(playouts), benchmark::Counter::kIsRate};
}
BENCHMARK(Search)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brambek::ai
