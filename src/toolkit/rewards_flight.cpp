/*
 * Runs one rewards animation at a time over the stage and credits the displayed balances as it
 * goes. A begin event leads to play, which adds a layer whose signals credit each landed pack and
 * at the end call stop. Removal of the attached bar ends a flight by the same stop.
 */
#include "toolkit/rewards_flight.h"

#include "services/server_api.h"
#include "shell/event_dispatcher.h"
#include "toolkit/flight_layer.h"

namespace brambek {

RewardsFlight::RewardsFlight(Game& game) : DisplayedBalance(game), game_(game) {
    game.eventDispatcher.on<RewardsFlightBegin>(
        *this, [this](RewardsFlightBegin& event) { event.accepted = play(event.items, event.onComplete); });
}

void RewardsFlight::attach(Node& bar, PerReward<RewardCounter> counters) {
    attachment_.reset();
    counters_ = std::move(counters);
    bar.finalized.connect(attachment_, [this] { detach(); });
}

void RewardsFlight::detach() {
    attachment_.reset();
    counters_.reset();
    stop();
    creditAllRewards();
}

bool RewardsFlight::isFlying() const {
    return static_cast<bool>(flight_);
}

bool RewardsFlight::play(const std::vector<RewardItem>& items, Callback onComplete) {
    if (isFlying() || !counters_ || items.empty()) return false;

    FlightLayer& layer = game_.stage.root().add<FlightLayer>(game_, *counters_, items);
    flight_ = layer;
    if (!layer.hasPacks()) {
        stop();
        return false;
    }
    // Kept only now, so that the stop() above, for a layer without packs, does not call it.
    onComplete_ = std::move(onComplete);
    layer.soundDue.connect(*this, [this](std::string_view path) { playSound(path); });
    layer.packLanded.connect(*this, [this](const RewardItem& pack) { creditPart(pack.rewardType, pack.amount); });
    layer.finished.connect(*this, [this] { stop(); });
    return true;
}

void RewardsFlight::stop() {
    if (!isFlying()) return;
    // Cleared before the removal, so that a nested stop() returns at once and the callback below
    // can start a new flight.
    std::exchange(flight_, {})->remove();
    creditAllRewards();
    getBalance(game_);
    if (const Callback onComplete = std::exchange(onComplete_, {})) onComplete();
}

void RewardsFlight::playSound(std::string_view path) {
    const auto [entry, isNew] = sounds_.try_emplace(path);
    if (isNew) entry->second = game_.sounds.load(path);
    game_.sounds.play(entry->second);
}

}  // namespace brambek
