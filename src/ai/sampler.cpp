/*
 * Builds one possible deal by shuffling the unseen cards and cutting them into shares for the
 * other seats. A cut that hands a seat something it is known to lack is shuffled and tried again.
 * After eight tries the last cut stands, even against a known void.
 */
#include "ai/sampler.h"

#include "base/random.h"

#include <algorithm>
#include <span>

namespace brambek::ai {

using namespace rules;

namespace {

constexpr int attempts = 8;

/// What one seat is to receive.
struct Share {
    std::size_t count = 0;
    CardSet lacked;
};

PerSeat<Share> sharesOf(const View& view) {
    PerSeat<Share> shares;
    const auto handSize = static_cast<std::size_t>(view.hand.size());
    for (const Seat seat : allSeats) {
        // The viewer's share stays zero; sampleHands puts the known hand in afterwards.
        if (seat == view.player) continue;
        const VoidRecord& record = view.voids[seat];
        // A seat that has already played to this trick holds one card fewer: 4 when the viewer has
        // 5.
        shares[seat].count = view.played[seat].empty() ? handSize : handSize - 1;
        shares[seat].lacked = record.lackedSuits(view.trump) | (record.noKocherga ? KOCHERGA : CardSet{});
    }
    return shares;
}

/// Deals from the front of the pool; false when a seat gets a card that it is known to lack.
bool dealOut(std::span<const Card> pool, const PerSeat<Share>& shares, PerSeat<CardSet>& hands) {
    bool valid = true;
    for (const Seat seat : allSeats) {
        const std::size_t count = std::min(shares[seat].count, pool.size());
        CardSet hand;
        for (const Card card : pool.first(count)) hand |= card;
        pool = pool.subspan(count);
        hands[seat] = hand;
        valid = valid && (hand & shares[seat].lacked).empty();
    }
    return valid;
}

}  // namespace

SampledDeal sampleHands(const View& view, Random& random) {
    std::array<Card, Card::idLimit> storage;
    const std::span pool(storage.begin(), std::ranges::copy(view.unseen, storage.begin()).out);
    const PerSeat<Share> shares = sharesOf(view);

    SampledDeal deal;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        random.shuffle(pool);
        if (dealOut(pool, shares, deal.hands)) break;
    }
    deal.hands[view.player] = view.hand;

    std::uint8_t position = 0;
    // Positions follow the last shuffle, then the viewer's hand; playouts settle ties by them.
    for (const Card card : pool) deal.order[static_cast<std::size_t>(card.id())] = position++;
    for (const Card card : view.hand) deal.order[static_cast<std::size_t>(card.id())] = position++;
    return deal;
}

}  // namespace brambek::ai
