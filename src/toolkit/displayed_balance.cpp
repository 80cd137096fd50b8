/*
 * Keeps the shown balances behind the stored ones until rewards land. `setIncomingRewards` notes
 * the stored balance and the reward, `creditPart` raises a target, and a timer moves the credited
 * amount towards it, with an `UpdateBalance` for each step. Listeners then read the number that
 * `displayValue` works out. The same event from elsewhere settles whatever has been credited in
 * full.
 */
#include "toolkit/displayed_balance.h"

#include "engine/stage.h"
#include "services/server_events.h"
#include "shell/account_events.h"
#include "shell/event_dispatcher.h"
#include "shell/settings.h"
#include "shell/shell.h"

namespace brambek {
namespace {

constexpr int creditPeriod = 40;
constexpr double shareOfGapPerStep = 0.18;
constexpr int creditGuardTime = 120'000;
/// Beyond any real balance, and low enough that sums are exact as doubles and cannot overflow.
constexpr std::int64_t largestAmount = std::int64_t{1} << 51;

}  // namespace

DisplayedBalance::DisplayedBalance(Shell& shell) : shell_(shell) {
    shell.eventDispatcher.on<SetIncomingRewards>(
        *this, [this](const SetIncomingRewards& reward) { setIncomingRewards(reward.coins, reward.crystals); });
    shell.eventDispatcher.on<UpdateBalance>(*this, [this] {
        // Without this check the last credit would wipe its own reward, and the counter would fall
        // back if the stored balance did not hold it yet.
        if (!announcing_) settle();
    });
}

std::int64_t DisplayedBalance::stored(RewardType type) const {
    return std::min(shell_.settings.getNumberSecured(type == RewardType::coins ? "balance" : "crystals"),
                    largestAmount);
}

std::int64_t DisplayedBalance::displayValue(RewardType type) {
    const std::int64_t value = stored(type);
    Incoming& incoming = incoming_[type];
    // Once all is credited, a stored balance that has moved is shown as it stands.
    if (incoming.isCredited() && value != incoming.baseline) incoming = {};
    if (incoming.total == 0) return value;

    // With a baseline of 100, a reward of 50 and 20 credited, the result is 120 whether the stored
    // balance is still 100 or already 150: in the second case the 50 is first taken off.
    const bool included = incoming.baseline + incoming.total <= value;
    const std::int64_t base = included ? value - incoming.total : value;
    return std::max<std::int64_t>(0, base + static_cast<std::int64_t>(incoming.credited));
}

void DisplayedBalance::setIncomingRewards(std::int64_t coins, std::int64_t crystals) {
    // Stops the earlier guard and any steps still running, as the new rewards replace the old
    // ones.
    shell_.stage.timers.cancel(*this);
    const PerReward<std::int64_t> amounts{coins, crystals};
    for (const RewardType type : rewardTypes) {
        incoming_[type] = {.baseline = stored(type),
                           .total = std::clamp<std::int64_t>(amounts[type], 0, largestAmount)};
    }
    if (anyIncoming()) shell_.stage.timers.after(*this, creditGuardTime, [this] { dropUnclaimed(); });
}

void DisplayedBalance::creditPart(RewardType type, std::int64_t amount) {
    if (amount <= 0) return;
    Incoming& incoming = incoming_[type];
    // Only what is still open can be added, so parts that sum to more than the reward do no harm.
    incoming.creditedTarget += std::min(amount, incoming.total - incoming.creditedTarget);
    Timers& timers = shell_.stage.timers;
    if (!timers.isRunning(creditTimer_)) creditTimer_ = timers.every(*this, creditPeriod, [this] { creditStep(); });
}

void DisplayedBalance::creditAllRewards() {
    shell_.stage.timers.cancel(*this);
    if (!anyIncoming()) return;
    for (const RewardType type : rewardTypes) {
        incoming_[type].creditedTarget = incoming_[type].total;
        incoming_[type].credited = static_cast<double>(incoming_[type].total);
    }
    announceChange();
}

void DisplayedBalance::creditStep() {
    bool changed = false;
    for (const RewardType type : rewardTypes) {
        double& credited = incoming_[type].credited;
        const auto target = static_cast<double>(incoming_[type].creditedTarget);
        // Compared before the step, so the step that reaches the target is still announced and the
        // one after it stops the timer.
        changed |= credited != target;
        // A gap of 100 closes by 18 and a gap of 3 by 1. The least step of 1 makes the run end,
        // and the target caps it.
        credited = std::min(target, credited + std::max(shareOfGapPerStep * (target - credited), 1.0));
    }
    if (changed) {
        announceChange();
    } else {
        shell_.stage.timers.cancel(creditTimer_);
    }
}

void DisplayedBalance::dropUnclaimed() {
    // A reward that is in flight or partly shown is kept, or the counter would run backwards.
    if (isFlying() || incoming_.coins.credited > 0 || incoming_.crystals.credited > 0) return;
    incoming_ = {};
    announceChange();
}

// News of the balance that comes when all has been credited is the whole truth, even if so much was spent meanwhile
// that the stored number has not moved.
void DisplayedBalance::settle() {
    for (const RewardType type : rewardTypes) {
        if (incoming_[type].isCredited()) incoming_[type] = {};
    }
}

void DisplayedBalance::announceChange() {
    announcing_ = true;
    shell_.eventDispatcher.dispatch(UpdateBalance{});
    announcing_ = false;
}

}  // namespace brambek
