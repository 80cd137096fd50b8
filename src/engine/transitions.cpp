/*
 * Moves numbers of nodes from their start values to their goals, one step for each advance().
 * start() only queues a transition; its first step after the delay calls onStart and records the
 * tracks, and later steps write through them. Cancelling and completing set a flag, and advance()
 * erases what has stopped after its loop, so callbacks may start or cancel transitions meanwhile.
 */
#include "engine/transitions.h"

#include <algorithm>

#include "engine/errors.h"
#include "engine/node.h"

namespace brambek {
namespace {

struct Track {
    // Points into the node or at a goal's number, so it may be written only while the node lives.
    float* value;
    float from;
    float to;
};

/// The numbers that `tween` moves, starting from where they are now.
std::vector<Track> tracksOf(Node& node, const Tween& tween) {
    std::vector<Track> tracks;
    const auto track = [&](float* value, std::optional<float> to) {
        // Skips a number without a goal, and a width or height that is null for this node.
        if (value && to) tracks.push_back({value, *value, *to});
    };
    track(&node.x, tween.to ? tween.to->x : tween.x);
    track(&node.y, tween.to ? tween.to->y : tween.y);
    track(&node.alpha, tween.alpha);
    // An axis's own scale wins over the common one: with `scale` 2 and `xScale` 3, x goes to 3 and
    // y to 2.
    track(&node.xScale, tween.xScale ? tween.xScale : tween.scale);
    track(&node.yScale, tween.yScale ? tween.yScale : tween.scale);
    track(&node.rotation, tween.rotation);
    track(node.animatedWidth(), tween.width);
    track(node.animatedHeight(), tween.height);
    for (const Goal& goal : tween.values) track(goal.value, goal.to);
    return tracks;
}

}  // namespace

struct Transitions::Transition {
    TransitionId id;
    Handle<Node> node;
    Tween tween;
    double start;
    std::vector<Track> tracks{};
    bool started = false;
    bool over = false;

    bool isRunning() const { return !over && node; }
};

Transitions::Transitions(Errors& errors, const double& now) : errors_(errors), now_(now) {}

Transitions::~Transitions() = default;

TransitionId Transitions::start(Node& node, Tween tween) {
    const TransitionId id{++made_};
    const double start = now_ + std::max(0, tween.delay);
    transitions_.push_back(std::make_unique<Transition>(Transition{id, node, std::move(tween), start}));
    return id;
}

/// All that match are stopped before any of them is told, and what their callbacks start is left to run.
template <class Predicate>
void Transitions::cancelIf(Predicate matches) {
    // Plain pointers stay valid when a callback starts a transition, as the list may move its
    // unique_ptrs but not what they point to.
    std::vector<Transition*> toTell;
    for (const auto& transition : transitions_) {
        if (!transition->isRunning() || !matches(*transition)) continue;
        transition->over = true;
        if (transition->tween.onCancel) toTell.push_back(transition.get());
    }
    for (Transition* transition : toTell) {
        // An earlier callback may have removed this node, and then its own callback is dropped.
        if (transition->node) errors_.guard(transition->tween.onCancel);
    }
}

void Transitions::cancel(TransitionId id) {
    cancelIf([id](const Transition& transition) { return transition.id == id; });
}

void Transitions::cancel(const Node& node) {
    cancelIf([&node](const Transition& transition) { return transition.node.get() == &node; });
}

void Transitions::cancel(std::string_view tag) {
    if (!tag.empty()) cancelIf([tag](const Transition& transition) { return transition.tween.tag == tag; });
}

void Transitions::cancelAll() {
    cancelIf([](const Transition&) { return true; });
}

bool Transitions::isRunning(TransitionId id) const {
    return std::ranges::any_of(transitions_, [id](const auto& each) { return each->id == id && each->isRunning(); });
}

std::size_t Transitions::count() const {
    return std::ranges::count_if(transitions_, [](const auto& transition) { return transition->isRunning(); });
}

void Transitions::advance() {
    // The count is taken first, so what a callback starts waits for the next advance(). An index
    // is used because the list may grow and move during the loop.
    for (std::size_t i = 0, count = transitions_.size(); i < count; ++i) {
        Transition& transition = *transitions_[i];
        if (transition.isRunning() && now_ + timeTolerance >= transition.start) step(transition);
    }
    std::erase_if(transitions_, [](const auto& transition) { return !transition->isRunning(); });
}

void Transitions::step(Transition& transition) {
    Tween& tween = transition.tween;
    if (!std::exchange(transition.started, true)) {
        if (tween.onStart) errors_.guard(tween.onStart);
        // onStart may have cancelled the transition or removed the node. It runs before the tracks
        // are taken, so values that it sets become the start values.
        if (!transition.isRunning()) return;
        transition.tracks = tracksOf(*transition.node, tween);
    }

    const double elapsed = now_ - transition.start;
    const bool passIsOver = elapsed + timeTolerance >= tween.time;
    // A time of 0 ends its pass at once and so is never divided by. The last step writes the exact
    // goal, free of rounding.
    const float progress = passIsOver ? 1 : ease(tween.easing, static_cast<float>(elapsed / tween.time));
    for (const Track& track : transition.tracks) {
        *track.value = passIsOver ? track.to : track.from + (track.to - track.from) * progress;
    }
    if (tween.onUpdate) errors_.guard([&] { tween.onUpdate(progress); });
    if (!passIsOver || !transition.isRunning()) return;

    // `endless` is tested before the count is lowered, so it stays as it is. Iterations of 3
    // become 2, then 1, then 0, which makes three passes.
    if (tween.iterations == endless || --tween.iterations > 0) {
        // Carries the overshoot into the next pass: with time 100 and start 0, a step at 110 moves
        // the start to 100, so the next pass is already 10 in. At most one pass ends in each step.
        transition.start += std::max(0, tween.time);
        return;
    }
    // Set before the callback, so cancelling from within onComplete does not call onCancel as
    // well.
    transition.over = true;
    if (tween.onComplete) errors_.guard(tween.onComplete);
}

}  // namespace brambek
