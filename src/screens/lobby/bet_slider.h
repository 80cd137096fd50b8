/// A track under a row of bets, with one handle for a stake or two for a range.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "screens/lobby/bet_scale.h"
#include "toolkit/view.h"

namespace brambek::lobby {

struct BetSliderSpec {
    BetMarks marks;
    /// Where each handle starts. A bet that is no mark gives the mark below it.
    std::vector<std::int64_t> bets;
    /// Higher marks are dark and out of reach.
    std::int64_t limit = std::numeric_limits<std::int64_t>::max();
    Vec2 at;
    /// The picture of the track, and the distance between its first and last mark.
    std::string_view track;
    float length = 0;
    Color plain;
};

class BetSlider : public View {
public:
    BetSlider(Game& game, BetSliderSpec spec);

    /// The bets under the handles, which may have passed each other. With one handle the two are the same.
    std::int64_t lowest() const;
    std::int64_t highest() const;

    /// A handle has been let go.
    Signal<> changed;

private:
    struct Knob {
        Picture* picture;
        /// The mark that it rests on, or is nearest to while it is dragged.
        std::size_t mark;
        /// Where it stood when the drag began.
        std::optional<float> origin{};
    };

    float markX(std::size_t mark) const;
    std::size_t nearestMark(float position) const;
    void addKnob(std::int64_t bet);
    void drag(Knob& knob, const Touch& touch);
    void glide(const Knob& knob);
    void updateFill();
    void updateMarks();

    BetSliderSpec spec_;
    std::vector<Label*> labels_;
    std::vector<Knob> knobs_;
    Clip* fillWindow_ = nullptr;
    Picture* fill_ = nullptr;
};

}  // namespace brambek::lobby
