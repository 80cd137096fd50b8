/*
 * Decorates nodes with animations that repeat themselves. A round is usually two animations
 * started together, the second delayed by the length of the first, and the completion of the
 * second starts the next round. The chain lives on the node it moves, so nothing else has to be
 * stored or stopped. Glares repeat by a timer instead, while the snapshot and the parallax are set
 * up once.
 */
#include "toolkit/effects.h"

#include "base/random.h"
#include "engine/stage.h"

namespace brambek {
namespace {

constexpr float shineSmoothness = 0.1f;
constexpr float dimFlare = 0.5f;
constexpr int breathTime = 2200;
constexpr float breathDepth = 0.97f;

// Each round first undoes the fade and the wipe of the last. By default the wipe runs from 2500 to
// 3000 ms and the fade from 3000 to 3500.
void sweep(Picture& copy, const Shining& params) {
    copy.alpha = 1;
    copy.effect = Effect::linearWipe(0, shineSmoothness);
    copy.animate({.time = params.time,
                  .delay = params.delay,
                  .values = {{&copy.effect.progress(), 1}},
                  .easing = Easing::inQuart});
    copy.animate({.time = params.time, .delay = params.delay + params.time, .alpha = 0, .onComplete = [&copy, params] {
                      sweep(copy, params);
                  }});
}

// The times are drawn anew for each round, so flares that start together drift apart. `delay`
// holds back only the first round. The chain keeps a reference to `random`, which must outlive the
// flare.
void swell(Random& random, Node& flare, const Flicker& params, int delay) {
    const int rise = random.between(1500, 2500);
    flare.animate({.time = rise, .delay = delay, .alpha = 1, .scale = params.baseScale});
    flare.animate({.time = random.between(1500, 2500),
                   .delay = delay + rise,
                   .alpha = dimFlare,
                   .scale = params.smallScale,
                   .onComplete = [&random, &flare, params] { swell(random, flare, params, 0); }});
}

/// A whole number of hundredths.
float hundredths(Random& random, int low, int high) {
    return static_cast<float>(random.between(low, high)) / 100;
}

Vec2 scatter(Random& random, int across, int down) {
    return {random.between(-across, across), random.between(-down, down)};
}

// `center` is in the coordinates of `parent`.
void addGlint(Random& random, Group& parent, Vec2 center) {
    Picture& glint =
        parent.newImage("images/daily-reward/flare-add.png", center + scatter(random, 18, 14), Vec2{44, 45});
    const float scale = hundredths(random, 35, 95);
    glint.blendMode = Blend::add;
    glint.alpha = 0;
    glint.setScale(scale);
    glint.rotation = static_cast<float>(random.between(0, 360));

    const int wait = random.between(0, 160);
    const int life = random.between(220, 520);
    // The fade takes 75 percent after a rise of 35, so a glint outlasts `life` a little: a life of
    // 400 gives 140 up and 300 down, 440 in all.
    const int rise = life * 35 / 100;
    // Width and height are drawn separately, which stretches each glint differently.
    glint.animate({.time = rise,
                   .delay = wait,
                   .alpha = hundredths(random, 55, 100),
                   .xScale = scale * hundredths(random, 120, 170),
                   .yScale = scale * hundredths(random, 120, 170),
                   .easing = Easing::outQuad});
    // Starts just as the rise ends, and removes the glint so that they do not pile up.
    glint.animate({.time = life * 75 / 100,
                   .delay = wait + rise,
                   .to = glint.position() + scatter(random, 14, 10),
                   .alpha = 0,
                   .scale = scale * 0.35f,
                   .rotation = glint.rotation + static_cast<float>(random.between(-45, 45)),
                   .easing = Easing::inQuad,
                   .onComplete = [&glint] { glint.remove(); }});
}

}  // namespace

Picture& shining(Picture& image, const Shining& params) {
    // An image outside any group gets its copy on the stage's root.
    Group& parent = image.parent() ? *image.parent() : image.stage().root();
    Picture& copy = parent.add<Picture>(image.texture(), image.size());
    copy.moveTo(image.position());
    copy.xScale = image.xScale;
    copy.yScale = image.yScale;
    copy.rotation = image.rotation;
    copy.setAnchor({image.anchorX, image.anchorY});
    copy.blendMode = Blend::add;
    copy.fill = params.color;
    // The connection belongs to the copy, so it lapses if the copy is removed first.
    image.finalized.connect(copy, [&copy] { copy.remove(); });
    sweep(copy, params);
    return copy;
}

void flicker(Random& random, Node& flare, const Flicker& params) {
    // The same state in which a round of `swell` ends, apart from the rotation, so the first round
    // looks like the later ones.
    flare.alpha = dimFlare;
    flare.rotation = static_cast<float>(random.between(0, 90));
    flare.setScale(params.smallScale);
    swell(random, flare, params, params.startDelay);
}

void playGlare(Random& random, Group& parent, const Node& baseObject) {
    const Vec2 size = baseObject.size();
    // Drawn once for the whole bunch, so its glints lie close together. On an object of 200 by 100
    // the bunch is at most 64 to either side, 25 above or 18 below the centre.
    const Vec2 offset{size.x * random.uniform(-0.32, 0.32), size.y * random.uniform(-0.25, 0.18)};
    for (int left = random.between(1, 3); left > 0; --left) addGlint(random, parent, baseObject.position() + offset);
    // The timer is the parent's and the callback is tied to `baseObject`, so the glare ends with
    // whichever goes first.
    parent.after(random.between(200, 1000),
                 ownedBy(baseObject, [&random, &parent, &baseObject] { playGlare(random, parent, baseObject); }));
}

// Meant for an object whose `yScale` is 1, because every round ends there. Later rounds follow
// without the delay.
void startBreath(Node& object, int delay) {
    object.animate({.time = breathTime, .delay = delay, .yScale = breathDepth, .easing = Easing::inOutSine});
    object.animate({.time = breathTime,
                    .delay = delay + breathTime,
                    .yScale = 1,
                    .easing = Easing::inOutSine,
                    .onComplete = [&object] { startBreath(object); }});
}

// Returns to a scale of 1, whatever the object had before. The delay is part of every round: by
// default 3000 ms of rest, 500 up and 500 down.
void pulsateObject(Node& object, const Pulse& params) {
    object.animate({.time = params.time, .delay = params.delay, .scale = params.scale, .easing = Easing::inBack});
    object.animate({.time = params.time,
                    .delay = params.delay + params.time,
                    .scale = 1,
                    .easing = Easing::outBack,
                    .onComplete = [&object, params] { pulsateObject(object, params); }});
}

Snapshot& groupToSnapshot(Group& group, float padding) {
    Group& parent = group.parent() ? *group.parent() : group.stage().root();
    // The bounds are taken in the parent's coordinates, before the group moves.
    const Rect box = group.localTransform().apply(group.localBounds());
    Snapshot& snapshot = parent.add<Snapshot>(box.size() + Vec2{padding, padding} * 2);
    // The group is still in its parent here, so its index is valid and the snapshot takes its
    // place in the drawing order.
    parent.insert(parent.indexOf(group), snapshot);
    snapshot.moveTo(box.center());
    snapshot.insert(group);
    // Coordinates inside the snapshot count from its centre. With a box centred on (100, 50), a
    // group at (90, 50) goes to (-10, 0) and stays put on the screen.
    group.moveTo(group.position() - box.center());
    return snapshot;
}

void addParallaxEffect(Picture& object, const Parallax& params) {
    if (params.paint1.empty() || params.paint2.empty()) return;
    object.setTexture(object.stage().pictures.load(params.paint1));
    object.paint2 = object.stage().pictures.load(params.paint2);
    object.effect = Effect::depthParallax2(params.amount, params.speed, params.dirX, params.edge);
}

}  // namespace brambek
