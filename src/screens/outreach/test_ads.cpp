/*
 * Imitates an advertisement network with timers: loading takes 300 ms, showing opens an overlay
 * that counts down, and the listener hears of each stage. `show` uses up the loaded entry,
 * requests the next one and opens the overlay, whose single result becomes the closing event.
 * Events sent through `tell` go out on a zero-delay timer, so the listener does not run inside the
 * caller's own call.
 */
#include "screens/outreach/test_ads.h"

#include "base/numbers.h"
#include "shell/config.h"
#include "toolkit/dialog.h"

namespace brambek::outreach {
namespace {

std::string_view headingOf(AdType type) {
    if (type == AdType::rewardedVideo) return "test_ad_rewarded";
    return type == AdType::video ? "test_ad_video" : "test_ad_interstitial";
}

/// On a phone this is the system's own screen, so it stays above whatever the game does meanwhile.
class AdOverlay : public Dialog {
public:
    using Ended = std::function<void(bool watched)>;

    AdOverlay(Game& game, AdType type, std::string_view segment, Ended ended)
        : Dialog(game, {.darkness = 0.92f, .outlivesScene = true}), ended_(std::move(ended)) {
        addPicture({.image = "images/test-ad/stage", .at = {0, -30}});
        addLabel({.key = "test_ad", .at = {0, -268}, .size = 34, .font = PTSERIF, .maxWidth = 380});
        addTitle(headingOf(type), {0, 158}, 520, 30);
        const bool pays = type == AdType::rewardedVideo;
        addLabel({.key = pays ? "test_ad_watch" : "test_ad_note", .at = {0, 194}, .size = 20, .maxWidth = 560});
        addLabel({.text = segment, .at = {0, 368}, .size = 16, .color = ink::muted, .maxWidth = 560});

        countdown_ = &addLabel({.text = toText(secondsLeft_), .at = {0, -38}, .size = 130, .font = BEBASBOLD});
        addCloseButton({.image = "images/test-ad/skip", .label = "test_ad_skip", .at = {0, 305}, .fontSize = 26},
                       [this] { finish(false); });

        every(1000, [this] { tick(); });
        game.stage.enterFrame.connect(*this, [this] { toFront(); });
    }

private:
    // From the starting value of 3 the label goes to 2, 1 and 0 at one-second steps, and the tick
    // that writes 0 also ends the advertisement as watched.
    void tick() {
        if (isClosing()) return;
        countdown_->setText(toText(--secondsLeft_));
        if (secondsLeft_ == 0) finish(true);
    }

    // The skip button and the last tick both arrive here; the closing check lets just the first of
    // them report, so `ended_` runs once.
    void finish(bool watched) {
        if (isClosing()) return;
        close();
        ended_(watched);
    }

    Ended ended_;
    int secondsLeft_ = TestAds::countdownSeconds;
    Label* countdown_ = nullptr;
};

}  // namespace

void TestAds::init(Listener listener, const AdOptions& options) {
    listener_ = std::move(listener);
    tell({AdPhase::init});
    for (const AdType type : options.supportedAdTypes) load(type);
}

// An entry reloaded while the overlay is up stays hidden until the overlay has gone, which keeps
// two from being shown at once.
bool TestAds::isLoaded(AdType type) const {
    return loaded_.contains(type) && !overlay_;
}

void TestAds::load(AdType type) {
    game_.stage.timers.after(*this, loadMs, [this, type] {
        // The setting is read when the timer fires, so a change during the 300 ms still counts.
        if (game_.config.testAds) loaded_.insert(type);
        listener_({game_.config.testAds ? AdPhase::loaded : AdPhase::failed, type});
    });
}

void TestAds::show(AdType type) {
    if (!isLoaded(type)) return;
    loaded_.erase(type);
    load(type);

    // An interstitial ends with `closed` even when its countdown ran out; the other types give
    // `playbackEnded` for a full countdown and `closed` for a skip.
    const bool isVideo = type != AdType::interstitial;
    tell({isVideo ? AdPhase::playbackBegan : AdPhase::displayed, type});
    overlay_ = openDialog<AdOverlay>(game_, type, segment_, ownedBy(*this, [this, type, isVideo](bool watched) {
                                         tell({isVideo && watched ? AdPhase::playbackEnded : AdPhase::closed, type});
                                     }));
}

void TestAds::setSegmentFilter(const std::string& campaign, const std::string& ad_network) {
    segment_ = campaign + " " + ad_network;
}

// There is no system to put the question, and nothing here tracks anybody.
void TestAds::requestTracking(std::function<void(TrackingStatus)> answered) {
    tracking_ = TrackingStatus::denied;
    game_.stage.timers.after(*this, 0, [this, answered = std::move(answered)] { answered(tracking_); });
}

void TestAds::tell(AdEvent event) {
    game_.stage.timers.after(*this, 0, [this, event] { listener_(event); });
}

}  // namespace brambek::outreach
