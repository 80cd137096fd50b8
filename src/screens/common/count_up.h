/// A number that rises by an equal step with each frame.
#pragma once

#include <cmath>

#include "engine/stage.h"

namespace brambek {

class CountUp {
public:
    /// The whole step with which `amount` is reached in at most that time.
    static double stepFor(double amount, double seconds) {
        return std::ceil(amount / seconds / Stage::framesPerSecond);
    }

    CountUp(double from, double to, double step) : value_(from), goal_(to), step_(step) {}

    /// It may pass the goal by less than a step, for one frame.
    double value() const { return value_; }
    bool hasArrived() const { return value_ >= goal_; }

    /// One frame. False on the frame after the last step, which sets the goal exactly.
    bool advance() {
        const bool counting = !hasArrived();
        value_ = counting ? value_ + step_ : goal_;
        return counting;
    }

private:
    double value_;
    double goal_;
    double step_;
};

}  // namespace brambek
