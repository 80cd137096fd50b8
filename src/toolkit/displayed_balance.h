/// What the coin and crystal counters show while a reward is on its way into them.
#pragma once

#include <cstdint>

#include "base/lifetime.h"
#include "engine/timers.h"
#include "toolkit/flight_plan.h"

namespace brambek {

struct Shell;

/// The old balance plus what has landed, whether or not the stored balance already holds the reward. Every change is
/// followed by `UpdateBalance`.
class DisplayedBalance : public Owner {
public:
    explicit DisplayedBalance(Shell& shell);
    virtual ~DisplayedBalance() = default;

    std::int64_t balanceValue() { return displayValue(RewardType::coins); }
    std::int64_t crystalsValue() { return displayValue(RewardType::crystals); }

    /// The server has granted these, and the stored balances do not hold them yet. Unclaimed, they lapse.
    void setIncomingRewards(std::int64_t coins, std::int64_t crystals);
    /// The counter runs up by `amount`, but never beyond what was announced.
    void creditPart(RewardType type, std::int64_t amount);
    void creditAllRewards();

    virtual bool isFlying() const { return false; }

private:
    struct Incoming {
        std::int64_t baseline = 0;
        std::int64_t total = 0;
        std::int64_t creditedTarget = 0;
        double credited = 0;

        bool isCredited() const { return credited >= static_cast<double>(total); }
    };

    std::int64_t stored(RewardType type) const;
    std::int64_t displayValue(RewardType type);
    bool anyIncoming() const { return incoming_.coins.total > 0 || incoming_.crystals.total > 0; }
    void creditStep();
    void dropUnclaimed();
    void settle();
    void announceChange();

    Shell& shell_;
    PerReward<Incoming> incoming_;
    TimerId creditTimer_{};
    bool announcing_ = false;
};

}  // namespace brambek
