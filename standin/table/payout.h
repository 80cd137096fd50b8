#pragma once
/// What a match pays one player. The figures of the tiers are those that the premium window promises.

#include <cstdint>

namespace brambek::standin {

struct SeatOutcome {
    bool won = false;
    /// Left the table or ran out of time.
    bool left = false;
    /// 0, 1 or 2.
    int stakes = 0;
};

struct Payout {
    /// All the coins that are credited; the stake was taken at the start.
    std::int64_t incr = 0;
    /// 2 when premium has doubled them.
    int premiumMultiplier = 1;
    /// The part of `incr` that is a loser's cashback.
    std::int64_t cashback = 0;
    std::int64_t experience = 0;
};

Payout payoutFor(SeatOutcome outcome, std::int64_t bet, int premiumType);

}  // namespace brambek::standin
