/*
 * Draws the bar of the daily cycle with a point, an icon and a day for each milestone. One pass
 * over the milestones sorts them into received, next and locked by comparing their days with
 * `day`. Received ones get a full stretch of bar before them, the next one a partly filled
 * stretch, and the rest none. The milestones must come in ascending order of day, since each
 * stretch is measured from the one before.
 */
#include "screens/rewards/milestone_track.h"

#include "base/numbers.h"
#include "base/random.h"
#include "toolkit/effects.h"
#include "toolkit/nine_slice.h"

namespace brambek::rewards {
namespace {

constexpr Vec2 barSize{574, 30};
constexpr float pitch = 109.5f;
constexpr Vec2 fullStretch{100, 14};
/// A fill cannot be shorter than its two round ends.
constexpr float shortestFill = 16;
constexpr float iconY = -50;
constexpr float badgeY = 35;

struct State {
    std::string_view checkpoint;
    std::string_view badge;
    Color color;
};
constexpr State received{"checkpoint-checked", "day-bg-received", Color::hex(0x9CC748)};
constexpr State available{"checkpoint-empty", "day-bg-available", Color::hex(0xAE8550)};
constexpr State locked{"checkpoint-locked", "day-bg-locked", Color::hex(0x3E3832)};

/// By kind.
constexpr std::string_view icons[] = {"ms-coins", "ms-crystals", "ms-coins-crystals"};

std::string picture(std::string_view name) {
    return "images/daily-reward/" + std::string(name);
}

// Centres six points on the bar: index 0 is at -273.75 and index 5 at 273.75.
float pointX(std::size_t index) {
    return pitch * (static_cast<float>(index) - 2.5f);
}

/// The part of the bar that leads up to a point, of which `share` has been covered.
void addStretch(const Builder& track, std::size_t index, float share) {
    const float middle = pointX(index) - pitch / 2;
    // It is 8 wider than the pitch, so that neighbouring stretches overlap without a gap.
    track.addFrame({.image = picture("bar-sliced-active"), .at = {middle, 0}, .size = {pitch + 8, barSize.y}});
    if (share <= 0) return;

    const bool isComplete = share >= 1;
    // A share of 0.5 gives a width of 50, and one of 0.1 is raised from 10 to 16. Moving the
    // centre by half the missing width keeps the left end in place.
    const float width = std::max(fullStretch.x * share, shortestFill);
    NineSlice& fill = track.addFrame({.image = picture(isComplete ? "bar-sliced-fill-green" : "bar-sliced-fill-yellow"),
                                      .at = {middle + (width - fullStretch.x) / 2, 0},
                                      .size = {width, fullStretch.y}});
    if (!isComplete) groupToSnapshot(fill).effect = Effect::premiumShine();
}

// `kind` is used as an index, so `icons` must keep the order of the enum. A milestone not yet
// received gets a dim, still icon and returns before the effects.
void addIcon(const Builder& track, std::size_t index, Milestone::Kind kind, bool isReceived) {
    const std::string image = picture(icons[static_cast<std::size_t>(kind)]);
    Picture& icon = track.addPicture({.image = image, .at = {pointX(index), iconY}, .size = Vec2{78, 68}});
    if (!isReceived) {
        icon.effect = Effect::inactive(0.2f, -0.1f);
        icon.alpha = 0.5f;
        return;
    }
    Random& random = track.game.random;
    icon.paint2 = track.game.stage.pictures.load(image + "-height-map.jpg");
    icon.effect = Effect::depthParallax(0.045f, 2, 1 + 0.000137f * static_cast<float>(index + 1), 0);
    playGlare(random, track.target(), icon);
    // A random start keeps the icons from breathing in step.
    startBreath(icon, random.between(0, 600));
}

void addPoint(const Builder& track, float x, int day, const State& state) {
    track.addPicture({.image = picture(state.checkpoint), .at = {x, 0}});
    // The state is recognised by its address, so callers must pass the constant `available`
    // itself; a copy would lose the pulsing light.
    if (&state == &available) {
        pulsateObject(track.addPicture({.image = picture("checkpoint-empty-led"), .at = {x, 0}}), {1.3, 600, 1000});
    }
    track.addPicture({.image = picture(state.badge), .at = {x, badgeY}});
    track.addLabel({.text = toText(day),
                    .at = {x, badgeY},
                    .size = 22,
                    .font = BEBASBOLD,
                    .color = state.color,
                    .shadow = noShadow});
}

}  // namespace

void addMilestoneTrack(const Builder& into, Vec2 at, std::span<const Milestone> milestones, int day) {
    View& track = into.addView(at);
    track.addFrame({.image = picture("bar-sliced-def"), .size = barSize, .alpha = 0.5});
    // Added before the icons and points, so that the stretches stay beneath all of them.
    View& stretches = track.addView();

    bool nextIsFound = false;
    for (std::size_t index = 0; index < milestones.size(); ++index) {
        const Milestone& milestone = milestones[index];
        const bool isReceived = day >= milestone.day;
        // The exchange runs only for milestones not received: the first finds false and becomes
        // the next one, and later ones find true.
        const bool isNext = !isReceived && !std::exchange(nextIsFound, true);
        if (index > 0 && isReceived) addStretch(stretches, index, 1);
        // The first milestone has no stretch, as there is no earlier point to measure from.
        // Between days 5 and 10, day 7 gives a share of 2 / 5 = 0.4.
        if (index > 0 && isNext) {
            const int previous = milestones[index - 1].day;
            addStretch(stretches, index,
                       static_cast<float>(day - previous) / static_cast<float>(milestone.day - previous));
        }
        addIcon(track, index, milestone.kind, isReceived);
        addPoint(track, pointX(index), milestone.day, isReceived ? received : isNext ? available : locked);
    }
}

}  // namespace brambek::rewards
