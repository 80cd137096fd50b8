/*
 * Flies packs of rewards along arcs into their counters. The constructor lifts the counters it
 * needs into this layer and schedules a `playPack` for each usable pack; that sends off the items
 * through `flyOne`, and `advance` moves each one on every frame. The last item of a pack calls
 * `land`, which emits `packLanded`, and after the last pack `finished` follows. The counters
 * return to their old parents when the layer is finalized, however it ends.
 */
#include "toolkit/flight_layer.h"

#include <ranges>

#include "base/random.h"

namespace brambek {
namespace {

constexpr int firstPackDelay = 280;
constexpr int packStep = 200;
constexpr int lingerTime = 600;
constexpr float raisePop = 1.18f;
constexpr float landingPop = 1.14f;
constexpr float tickProgress = 0.7f;
constexpr float trailAlpha = 0.5f;
constexpr int baseTurn = -360;

/// Fades `node` out while it goes to `scale`, and then removes it.
void vanish(Node& node, int time, float scale, Easing easing = Easing::outQuad) {
    node.animate(
        {.time = time, .alpha = 0, .scale = scale, .easing = easing, .onComplete = [&node] { node.remove(); }});
}

Shape& rimmed(Shape& circle, float width, Color color) {
    circle.strokeWidth = width;
    circle.stroke = color;
    return circle;
}

}  // namespace

// What one item needs on its way. Path, times and turn are fixed at the start; `frame` and
// `progress` change in flight.
struct FlightLayer::Flyer {
    Picture& item;
    RewardItem pack;
    bool isLast;
    FlightPath path;
    double start;
    int duration;
    float firstRotation;
    float turn;
    // Starts at a random number, so that items do not all leave trails on the same frame.
    int frame;
    float progress = 0;
};

FlightLayer::FlightLayer(Game& game, const PerReward<RewardCounter>& counters, const std::vector<RewardItem>& items)
    : View(game) {
    std::vector<RewardItem> packs;
    PerReward<int> packsOfType;
    for (const RewardItem& item : items) {
        // A pack without an amount, or without a counter to land in, is left out here, so it is
        // never counted as in the air.
        if (item.amount <= 0 || !counters[item.rewardType].group) continue;
        packs.push_back(item);
        ++packsOfType[item.rewardType];
    }
    for (const RewardType type : rewardTypes) {
        if (packsOfType[type] > 0) raiseWidget(type, counters[type]);
    }
    // The counters are children of this layer by now and must be handed back before it goes.
    onFinalize([this] { restoreWidgets(); });
    addBlocker();

    for (const RewardItem& pack : packs) {
        // Packs start at 280, 480, 680 ms and so on. The count raised here is lowered again in
        // `land`.
        after(firstPackDelay + packStep * packsInTheAir_++,
              [this, pack, count = packsOfType[pack.rewardType]] { playPack(pack, count); });
    }
}

void FlightLayer::raiseWidget(RewardType type, const RewardCounter& counter) {
    Node& group = *counter.group;
    // Must be read before the counter moves, since its parent is this layer afterwards.
    const Transform around = group.parent()->screenTransform();
    Raised& raised = raised_[type];
    raised = {.group = group,
              .parent = group.parent(),
              .index = group.parent()->indexOf(group),
              .position = group.position(),
              .scale = {group.xScale, group.yScale},
              .baseScale = {group.xScale * around.a, group.yScale * around.d},
              .finish = (counter.target ? *counter.target : group).localToScreen()};
    insert(group);
    // Place and scale are converted to the screen's, so the counter does not jump. This relies on
    // the layer itself being neither moved nor scaled.
    group.moveTo(around.apply(raised.position));
    group.xScale = raised.baseScale.x;
    group.yScale = raised.baseScale.y;
    playPop(type, raisePop);
}

// Last raised, first restored: only then do the noted places hold.
void FlightLayer::restoreWidgets() {
    // Counters at 2 and 3 of one parent, raised in that order, are both noted as 2, because the
    // first had already left. Putting the second back at 2 and then the first at 2 gives the old
    // order.
    for (const RewardType type : rewardTypes | std::views::reverse) {
        const Raised& raised = raised_[type];
        if (!raised.group || !raised.parent) continue;
        // A pop still running would otherwise go on changing the scale restored below.
        raised.group->cancelTransitions();
        raised.group->moveTo(raised.position);
        raised.group->xScale = raised.scale.x;
        raised.group->yScale = raised.scale.y;
        raised.parent->insert(raised.index, *raised.group);
    }
}

void FlightLayer::playPop(RewardType type, float scale) {
    if (!raised_[type].group) return;
    Node& group = *raised_[type].group;
    const Vec2 base = raised_[type].baseScale;
    // Pops may overlap. Each drops the one before and works from the noted scale, not the present
    // one, so they never add up.
    group.cancelTransitions();
    group.animate({.time = 130, .xScale = base.x * scale, .yScale = base.y * scale, .easing = Easing::outQuad});
    group.animate({.time = 190, .delay = 130, .xScale = base.x, .yScale = base.y, .easing = Easing::outBack});
}

void FlightLayer::playPack(const RewardItem& pack, int packsOfType) {
    const FlightConfig& config = flightConfig(pack.rewardType);
    playBurst({.particles = 14, .nearest = 18, .furthest = 60, .smallest = 2, .largest = 5}, config.color, pack.at);
    soundDue.emit(config.startSound);
    const int count = getVisualCount(config, pack.amount, packsOfType);
    for (int index = 1; index <= count; ++index) {
        // The first item leaves at once. The flag marks the one that will land the whole pack.
        after((index - 1) * config.delayStep, [this, pack, index, count] { flyOne(pack, index, index == count); });
    }
}

void FlightLayer::flyOne(const RewardItem& pack, int index, bool isLast) {
    const FlightConfig& config = flightConfig(pack.rewardType);
    Random& random = game.random;
    const Vec2 finish = raised_[pack.rewardType].finish;
    // Halfway across, and above the higher end, as y grows downwards. From y 400 to y 50 with an
    // arc height of 100, the control point lies between -95 and -30.
    const Vec2 control{(pack.at.x + finish.x) / 2 + random.between(-config.spread, config.spread),
                       std::min(pack.at.y, finish.y) - config.arcHeight - random.between(-20, 45)};

    Picture& item = addItem(config, pack.at);
    item.alpha = 0;
    item.setScale(config.startScale);
    item.rotation = static_cast<float>(random.between(-25, 25));
    item.animate({.time = 120, .alpha = 1, .easing = Easing::outQuad});

    Flyer flyer{.item = item,
                .pack = pack,
                .isLast = isLast,
                .path = {pack.at, control, finish, static_cast<float>(index)},
                .start = game.stage.now(),
                .duration = config.duration + random.between(-70, 100),
                .firstRotation = item.rotation,
                .turn = static_cast<float>(baseTurn + random.between(-90, 90)),
                .frame = random.between(0, 12)};
    // The listener is mutable and holds its own copy of the flyer, so progress lasts from frame to
    // frame. The check keeps an item that has arrived, but is still fading, from landing twice.
    item.onFrame([this, flyer]() mutable {
        if (flyer.progress < 1) advance(flyer);
    });
}

void FlightLayer::advance(Flyer& flyer) {
    const FlightConfig& config = flightConfig(flyer.pack.rewardType);
    // Taken from the clock, not from a count of frames, so slow frames do not delay the arrival.
    const float progress = std::min(static_cast<float>((game.stage.now() - flyer.start) / flyer.duration), 1.0f);
    Picture& item = flyer.item;
    item.moveTo(flyer.path.positionAt(config, progress));
    item.setScale(flightScaleAt(config, progress));
    item.rotation = flyer.firstRotation + flyer.turn * progress;

    ++flyer.frame;
    // Neither of the two intervals may be 0, as both are divisors.
    if (flyer.frame % config.trailEveryFrames == 0) leaveTrail(config, item);
    if (flyer.frame % config.sparkleEveryFrames == 0) leaveSparkle(config.color, item.position());
    // Compares the old progress with the new, so the tick is due once even when a frame leaps from
    // 0.65 to 0.75.
    if (std::exchange(flyer.progress, progress) < tickProgress && progress >= tickProgress) tick(flyer.pack.rewardType);
    if (progress < 1) return;

    vanish(item, 110, item.xScale * 0.3f, Easing::inQuad);
    if (flyer.isLast) land(flyer.pack);
}

void FlightLayer::tick(RewardType type) {
    // A tick that comes too soon is dropped without moving `lastTick_`, so a dense stream still
    // ticks at a steady pace.
    if (game.stage.now() - lastTick_[type] < flightConfig(type).tickMinDelay) return;
    lastTick_[type] = game.stage.now();
    soundDue.emit(flightConfig(type).tickSound);
}

void FlightLayer::land(const RewardItem& pack) {
    const FlightConfig& config = flightConfig(pack.rewardType);
    const Vec2 finish = raised_[pack.rewardType].finish;
    playPop(pack.rewardType, landingPop);
    playBurst({.particles = 16, .nearest = 24, .furthest = 85, .smallest = 3, .largest = 6}, config.color, finish);
    soundDue.emit(config.finishSound);
    vanish(rimmed(newCircle(finish, 26, config.color.withAlpha(0.35f)), 3, config.color.withAlpha(0.85f)), 260, 2.4f);
    packLanded.emit(pack);
    // The pause lets the last pop and ring play out before `finished` is emitted.
    if (--packsInTheAir_ == 0) after(lingerTime, [this] { finished.emit(); });
}

Picture& FlightLayer::addItem(const FlightConfig& config, Vec2 at) {
    return newImage(config.asset, at, config.itemSize);
}

void FlightLayer::leaveTrail(const FlightConfig& config, const Picture& item) {
    Picture& trail = addItem(config, item.position());
    trail.rotation = item.rotation;
    trail.setScale(item.xScale);
    trail.alpha = trailAlpha;
    // Behind the flying items and the counters.
    trail.toBack();
    // Shrinks relative to the item's present size: from 0.8 it goes to 0.44.
    vanish(trail, 260, item.xScale * 0.55f);
}

void FlightLayer::leaveSparkle(Color color, Vec2 at) {
    const auto radius = static_cast<float>(game.random.between(2, 4));
    vanish(rimmed(newCircle(at + scatter(12), radius, Color::grey(1, 0.85f)), 1, color.withAlpha(0.9f)), 220, 0.25f);
}

void FlightLayer::playBurst(const Burst& burst, Color color, Vec2 at) {
    Random& random = game.random;
    for (int i = 0; i < burst.particles; ++i) {
        const auto radius = static_cast<float>(random.between(burst.smallest, burst.largest));
        const auto distance = static_cast<float>(random.between(burst.nearest, burst.furthest));
        const float angle = radians(static_cast<float>(random.between(0, 359)));
        const int time = random.between(260, 460);
        Shape& particle = newCircle(at + scatter(7), radius, color.withAlpha(0.9f));
        // An angle of 90 degrees and a distance of 40 lead straight down by 40.
        const Vec2 end = particle.position() + Vec2{std::cos(angle), std::sin(angle)} * distance;
        particle.animate({.time = time, .to = end, .easing = Easing::outQuad});
        // Runs beside the movement and for the same time, so the particle is gone when it arrives.
        vanish(particle, time, 0.25f);
    }
}

Vec2 FlightLayer::scatter(int reach) {
    // Two separate draws, so the points fill a square, not a circle.
    return {game.random.between(-reach, reach), game.random.between(-reach, reach)};
}

}  // namespace brambek
