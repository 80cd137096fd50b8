/*
 * Places a handle for each bet on an evenly divided track, lets it be dragged, and snaps it to the
 * nearest mark on release. A knob's mark is the value that lowest() and highest() read, while the
 * x of its picture is only what is seen and may lag behind during a glide. The fill follows the
 * pictures, and the label colours follow the marks. The spec needs at least two marks and one bet.
 */
#include "screens/lobby/bet_slider.h"

#include <algorithm>
#include <cmath>

namespace brambek::lobby {
namespace {

constexpr Color highlighted = Color::hex(0xFFBA00);
constexpr Color outOfReach = Color::hex(0x5E544B);
constexpr float marksLine = -46;
constexpr float fillHeight = 24;
constexpr int glideTime = 100;

}  // namespace

BetSlider::BetSlider(Game& game, BetSliderSpec spec) : View(game), spec_(std::move(spec)) {
    moveTo(spec_.at);
    addPicture({.image = spec_.track});
    fillWindow_ = &addClip({}, {0, fillHeight});
    fill_ = &fillWindow_->addPicture({.image = "images/netplay/bet-fill"});
    for (const std::int64_t bet : spec_.marks) {
        labels_.push_back(&addLabel(
            {.text = shortCode(bet), .at = {markX(labels_.size()), marksLine}, .size = 32, .font = BEBASBOLD}));
    }
    for (const std::int64_t bet : spec_.bets) addKnob(bet);
    // A stake is counted up from the lowest.
    if (knobs_.size() == 1) {
        knobs_.front().picture->x = markX(0);
        glide(knobs_.front());
    }
    updateFill();
    updateMarks();
}

std::int64_t BetSlider::lowest() const {
    return spec_.marks[std::ranges::min(knobs_, {}, &Knob::mark).mark];
}

std::int64_t BetSlider::highest() const {
    return spec_.marks[std::ranges::max(knobs_, {}, &Knob::mark).mark];
}

float BetSlider::markX(std::size_t mark) const {
    // The track is centred on 0. With 11 marks over a length of 840 the step is 84, and mark 3
    // stands at 840 * (0.3 - 0.5) = -168.
    return spec_.length * (static_cast<float>(mark) / static_cast<float>(spec_.marks.size() - 1) - 0.5f);
}

/// Halfway between two marks it is the lower one.
std::size_t BetSlider::nearestMark(float position) const {
    // On that track a position of -130 is 3.45 steps along, and ceil(2.95) gives mark 3. The upper
    // end is not capped here, because drag() turns down places beyond the last mark in reach.
    const float steps = (position - markX(0)) / (markX(1) - markX(0));
    return static_cast<std::size_t>(std::max(0.0f, std::ceil(steps - 0.5f)));
}

void BetSlider::addKnob(std::int64_t bet) {
    const std::size_t mark = markAtOrBelow(spec_.marks, bet);
    Picture& picture = addPicture({.image = "images/netplay/bet-handle", .at = {markX(mark), 0}});
    // The handler keeps an index, because a later push_back may move the knobs in memory.
    picture.onTouch([this, index = knobs_.size()](const Touch& touch) {
        drag(knobs_[index], touch);
        return true;
    });
    knobs_.push_back({&picture, mark});
}

void BetSlider::drag(Knob& knob, const Touch& touch) {
    // The focus is taken at once, because a quick finger has left the handle by its first move.
    if (touch.phase == TouchPhase::began) {
        // A glide that is still running would pull against the finger.
        knob.picture->cancelTransitions();
        knob.origin = knob.picture->x;
        game.stage.touches.setFocus(*knob.picture);
    } else if (knob.origin && touch.phase == TouchPhase::moved) {
        const float place = *knob.origin + touch.at.x - touch.start.x;
        // A move out of range is dropped, not clamped, so the handle waits at its last accepted
        // place.
        if (place < markX(0) || place > markX(markAtOrBelow(spec_.marks, spec_.limit))) return;
        knob.picture->x = place;
        knob.mark = nearestMark(place);
        updateFill();
        updateMarks();
    } else if (knob.origin && touch.isOver()) {
        knob.origin.reset();
        glide(knob);
        changed.emit();
    }
}

void BetSlider::glide(const Knob& knob) {
    knob.picture->animate(
        {.time = glideTime, .x = markX(knob.mark), .easing = Easing::inQuad, .onUpdate = [this](float) {
             updateFill();
         }});
}

void BetSlider::updateFill() {
    const float from = knobs_.size() == 1 ? markX(0) : knobs_.front().picture->x;
    const float to = knobs_.back().picture->x;
    fillWindow_->x = (from + to) / 2;
    fillWindow_->width = std::abs(to - from);
    // Shifts the picture against its window, so that it stays still on the track. Handles at -240
    // and 120 give a window at -60, 360 wide, and the picture at 60.
    fill_->x = -fillWindow_->x;
}

void BetSlider::updateMarks() {
    for (std::size_t mark = 0; mark < labels_.size(); ++mark) {
        const bool isChosen = std::ranges::count(knobs_, mark, &Knob::mark) > 0;
        labels_[mark]->fill = spec_.marks[mark] > spec_.limit ? outOfReach : isChosen ? highlighted : spec_.plain;
    }
}

}  // namespace brambek::lobby
