/// Coins and crystals fly from a dialog into the counters of the header bar.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "shell/sounds.h"
#include "toolkit/displayed_balance.h"

namespace brambek {

class FlightLayer;
struct Game;

struct RewardItem {
    RewardType rewardType = RewardType::coins;
    std::int64_t amount = 0;
    /// Where it starts, on the screen.
    Vec2 at;
};

/// Asks for a flight. A sender that does not find it `accepted` calls `stop` and `creditAllRewards` itself.
struct RewardsFlightBegin {
    static constexpr std::string_view name = "rewardsFlightBegin";
    std::vector<RewardItem> items;
    /// Wrap it in `ownedBy`: the flight may outlive the sender.
    Callback onComplete;
    bool accepted = false;
};

struct RewardCounter {
    /// Raised above everything during a flight, and popped by each landing.
    Handle<Node> group;
    /// Its origin is the landing point; the group's by default.
    Handle<Node> target;
};

class RewardsFlight : public DisplayedBalance {
public:
    explicit RewardsFlight(Game& game);

    /// Makes these the counters to fly to. When `bar` is removed, a running flight ends and all is credited.
    void attach(Node& bar, PerReward<RewardCounter> counters);

    /// False when a flight is running, or when no item has both an amount and a counter.
    bool play(const std::vector<RewardItem>& items, Callback onComplete = {});
    /// Ends a running flight: credits everything, asks the server for the balances and calls its `onComplete`.
    void stop();
    bool isFlying() const override;

private:
    void detach();
    void playSound(std::string_view path);

    Game& game_;
    Scope attachment_;
    std::optional<PerReward<RewardCounter>> counters_;
    Handle<FlightLayer> flight_;
    Callback onComplete_;
    std::map<std::string_view, Sound> sounds_;
};

}  // namespace brambek
