/// The advertisement mediation service, and the system's question about tracking.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brambek {

enum class AdType { none, interstitial, video, rewardedVideo };

/// An interstitial goes from `displayed` to `closed`. A video goes from `playbackBegan` to `playbackEnded` when it
/// is watched to its end, and to `closed` when it is skipped. `completed` stands for a reward that needs no video.
enum class AdPhase { init, loaded, failed, displayed, playbackBegan, playbackEnded, completed, closed };

struct AdEvent {
    AdPhase phase;
    AdType type = AdType::none;

    bool isError() const { return phase == AdPhase::failed; }
    bool operator==(const AdEvent&) const = default;
};

struct AdOptions {
    std::string appKey;
    bool testMode = false;
    /// These are loaded ahead, without being asked for.
    std::vector<AdType> supportedAdTypes;
    bool hasUserConsent = false;
};

enum class TrackingStatus { notDetermined, denied, authorized };

/// Callbacks run in a later frame, never inside the call that caused them.
class AdService {
public:
    using Listener = std::function<void(const AdEvent&)>;

    virtual ~AdService() = default;

    /// Once in a run, ahead of everything but the tracking calls.
    virtual void init(Listener listener, const AdOptions& options) = 0;
    virtual bool isLoaded(AdType type) const = 0;
    virtual void load(AdType type) = 0;
    virtual void show(AdType type) = 0;
    virtual void setSegmentFilter(const std::string& campaign, const std::string& ad_network) = 0;

    virtual TrackingStatus trackingStatus() const = 0;
    virtual void requestTracking(std::function<void(TrackingStatus)> answered) = 0;
};

}  // namespace brambek
