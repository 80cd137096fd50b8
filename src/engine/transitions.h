/// Numbers of a node that move over time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/lifetime.h"
#include "engine/easing.h"

namespace brambek {

class Errors;
class Node;

/// Names a transition. The default value names none, and cancelling it is harmless.
enum class TransitionId : std::uint64_t {};

/// Any other number of the animated node and its goal: `{&ring.effect.progress(), 1}`, `{&card.corners[0].x, 20}`.
struct Goal {
    Goal(float* value, Number auto to) : value(value), to(static_cast<float>(to)) {}

    float* value;
    float to;
};

/// What a transition does. One that names no goal is a wait.
struct Tween {
    int time = 500;
    /// The start values are taken when the delay ends.
    int delay = 0;

    std::optional<Vec2> to;  ///< Both `x` and `y`.
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> alpha;
    std::optional<float> scale;  ///< Both `xScale` and `yScale`.
    std::optional<float> xScale;
    std::optional<float> yScale;
    std::optional<float> rotation;
    std::optional<float> width;   ///< Of a picture, a shape or a container.
    std::optional<float> height;  ///< Of a picture, a shape or a container.
    /// These must lie within the node, or live at least as long as it does.
    std::vector<Goal> values;

    Easing easing = Easing::linear;
    /// How often it runs, each time from the same start values; may be `endless`.
    int iterations = 1;
    std::string tag;

    Callback onStart;
    /// After each step, with the eased progress.
    std::function<void(float)> onUpdate;
    Callback onComplete;
    /// Not called when the node is removed.
    Callback onCancel;
};

/// Several transitions may move one number: the newest writes last, and all complete. A transition and its callbacks
/// die with its node. Cancelling leaves the values where they are.
class Transitions {
public:
    Transitions(Errors& errors, const double& now);
    ~Transitions();

    TransitionId start(Node& node, Tween tween);

    void cancel(TransitionId id);
    void cancel(const Node& node);
    void cancel(std::string_view tag);
    void cancelAll();

    bool isRunning(TransitionId id) const;
    std::size_t count() const;

    /// Moves everything on to the present time.
    void advance();

private:
    struct Transition;
    void step(Transition& transition);
    template <class Predicate>
    void cancelIf(Predicate matches);

    Errors& errors_;
    const double& now_;
    std::vector<std::unique_ptr<Transition>> transitions_;
    std::uint64_t made_ = 0;
};

}  // namespace brambek
