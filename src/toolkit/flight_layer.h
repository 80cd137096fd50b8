/// One flight of rewards on the screen: the raised counters, the packs and their glitter.
#pragma once

#include "toolkit/rewards_flight.h"
#include "toolkit/view.h"

namespace brambek {

/// It swallows every touch, and gives the counters back when it is removed.
class FlightLayer : public View {
public:
    FlightLayer(Game& game, const PerReward<RewardCounter>& counters, const std::vector<RewardItem>& items);

    bool hasPacks() const { return packsInTheAir_ > 0; }

    /// With a path of `FlightConfig`.
    Signal<std::string_view> soundDue;
    Signal<const RewardItem&> packLanded;
    /// A moment after the last pack has landed.
    Signal<> finished;

private:
    /// A counter in this layer, and where it came from.
    struct Raised {
        Handle<Node> group;
        Handle<Group> parent;
        std::size_t index = 0;
        Vec2 position;
        Vec2 scale;
        /// Its scale in this layer, between pops.
        Vec2 baseScale;
        Vec2 finish;
    };
    struct Burst {
        int particles, nearest, furthest, smallest, largest;
    };
    struct Flyer;

    void raiseWidget(RewardType type, const RewardCounter& counter);
    void restoreWidgets();
    void playPop(RewardType type, float scale);

    void playPack(const RewardItem& pack, int packsOfType);
    void flyOne(const RewardItem& pack, int index, bool isLast);
    void advance(Flyer& flyer);
    void tick(RewardType type);
    void land(const RewardItem& pack);

    Picture& addItem(const FlightConfig& config, Vec2 at);
    void leaveTrail(const FlightConfig& config, const Picture& item);
    void leaveSparkle(Color color, Vec2 at);
    void playBurst(const Burst& burst, Color color, Vec2 at);
    Vec2 scatter(int reach);

    PerReward<Raised> raised_;
    PerReward<double> lastTick_;
    int packsInTheAir_ = 0;
};

}  // namespace brambek
