#pragma once
/// The desktop's advertisement service: it shows a plainly marked overlay with a short countdown.

#include <set>

#include "base/lifetime.h"
#include "platform/ads.h"

namespace brambek {
class Node;
struct Game;
}  // namespace brambek

namespace brambek::outreach {

/// Each advertisement has one start event and at most one end event. With `Config::testAds` off, none ever loads.
class TestAds final : public AdService, public Owner {
public:
    static constexpr int loadMs = 300;
    static constexpr int countdownSeconds = 3;

    explicit TestAds(Game& game) : game_(game) {}

    void init(Listener listener, const AdOptions& options) override;
    bool isLoaded(AdType type) const override;
    void load(AdType type) override;
    void show(AdType type) override;
    void setSegmentFilter(const std::string& campaign, const std::string& ad_network) override;

    TrackingStatus trackingStatus() const override { return tracking_; }
    void requestTracking(std::function<void(TrackingStatus)> answered) override;

private:
    void tell(AdEvent event);

    Game& game_;
    Listener listener_;
    std::set<AdType> loaded_;
    Handle<Node> overlay_;
    std::string segment_;
    TrackingStatus tracking_ = TrackingStatus::notDetermined;
};

}  // namespace brambek::outreach
