/*
 * Works out one seat's coins and experience from its outcome, its bet and the tier of its premium
 * type. A seat that left gets nothing, one with no stakes gets cashback, and the others get their
 * stakes less a fee, perhaps doubled.
 */
#include "standin/table/payout.h"

#include "rules/match_end.h"

namespace brambek::standin {
namespace {

// Both limits are inclusive, and the percentages are whole numbers.
struct Tier {
    std::int64_t doublesUpTo;
    std::int64_t feeFrom;
    int feePercent;
    int cashbackPercent;
    int experienceFactor;
};

/// By premium type.
constexpr std::array<Tier, 4> tiers{{
    {.doublesUpTo = 0, .feeFrom = rules::highStakes + 1, .feePercent = 5, .cashbackPercent = 0, .experienceFactor = 1},
    {.doublesUpTo = 1'000'000, .feeFrom = 2'500'000, .feePercent = 4, .cashbackPercent = 2, .experienceFactor = 2},
    {.doublesUpTo = 10'000'000, .feeFrom = 25'000'000, .feePercent = 2, .cashbackPercent = 5, .experienceFactor = 2},
    {.doublesUpTo = 100'000'000, .feeFrom = 0, .feePercent = 0, .cashbackPercent = 10, .experienceFactor = 3},
}};

constexpr int winnersExperience = 15;
constexpr int losersExperience = 5;

}  // namespace

Payout payoutFor(SeatOutcome outcome, std::int64_t bet, int premiumType) {
    if (outcome.left) return {};
    // `at` throws for a premium type outside 0 to 3.
    const Tier& tier = tiers.at(static_cast<std::size_t>(premiumType));
    Payout payout{.experience = (outcome.won ? winnersExperience : losersExperience) * tier.experienceFactor};
    if (outcome.stakes == 0) {
        // A bet of 1000 at premium type 2 gives back 50.
        payout.incr = payout.cashback = bet * tier.cashbackPercent / 100;
        return payout;
    }
    const int feePercent = bet >= tier.feeFrom ? tier.feePercent : 0;
    payout.premiumMultiplier = bet <= tier.doublesUpTo ? 2 : 1;
    // Multiplies before dividing, to keep the fraction until the end. At type 1, a bet of
    // 2,500,000 with two stakes pays 5,000,000 less 4%, so 4,800,000; a bet of 1,000,000 with one
    // stake has no fee and doubles to 2,000,000.
    payout.incr = bet * outcome.stakes * (100 - feePercent) / 100 * payout.premiumMultiplier;
    return payout;
}

}  // namespace brambek::standin
