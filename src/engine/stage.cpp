/*
 * Moves logical time on by one step per frame and hands platform events to whatever should get
 * them. frame() sets now_ first, so that replies, transitions, timers and frame listeners work
 * with the same time, and frees removed nodes last, when none of those callbacks is still running.
 * input() sends pointers to touches, typing to the focused field and the rest to system or back
 * listeners. While suspended_ is set frame() returns at once, so removed nodes wait too, but
 * input() goes on working.
 */
#include "engine/stage.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/text_field.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace brambek {
namespace {

/// The layouts are made for content between these widths; a surface of another shape gets bars.
constexpr float narrowest = 1024;
constexpr float widest = 1792;
/// Surfaces taller than this many pixels get the "@2x" pictures.
constexpr float tallestSingle = 960;

// A surface of 1920 by 1080 gives 768 * 1920 / 1080 = 1365.3, so a width of 1365.
Vec2 contentSizeFor(Vec2 surface) {
    return {std::clamp(std::round(Stage::contentHeight * surface.x / surface.y), narrowest, widest),
            Stage::contentHeight};
}

/// Where the node stands in the drawing order: its place among its siblings, and that of each ancestor, from the root
/// down. Of two places, the greater is drawn above.
std::vector<std::size_t> drawingPlace(const Node& node) {
    std::vector<std::size_t> place;
    for (const Node* each = &node; each->parent(); each = each->parent()) {
        place.push_back(each->parent()->indexOf(*each));
    }
    // Collected from the node upwards, so it is turned round for comparing from the root. An
    // ancestor's place is a prefix of its descendant's and thus the smaller: {2} is less than {2,
    // 0}.
    std::ranges::reverse(place);
    return place;
}

}  // namespace

// Members are built in the order in which the class declares them, not in this one. touches and
// scenes are declared last because both need root_.
Stage::Stage(Platform& platform, Problems& problems, Vec2 surfacePixels)
    : problems(problems),
      errors(problems),
      pictures(platform.files, problems, surfacePixels.y > tallestSingle),
      fonts(platform.files, problems),
      timers(errors, now_),
      transitions(errors, now_),
      network(platform.http, errors),
      platform_(platform),
      size_(contentSizeFor(surfacePixels)),
      doubled_(surfacePixels.y > tallestSingle),
      root_(std::make_unique<Group>(*this)),
      touches(*root_, errors),
      scenes(root_->newGroup()) {}

Stage::~Stage() {
    shutDown();
}

void Stage::frame() {
    if (suspended_) return;
    // Multiplied from the count instead of added up, so rounding errors do not gather: frame 90 is
    // at 1500 ms.
    now_ = static_cast<double>(++frames_) * frameMs;
    errors.guard([this] { platform_.http.poll(); });
    errors.guard([this] { platform_.device.poll(); });
    transitions.advance();
    timers.fireDue();
    enterFrame.forEach([this](const auto& listener) { errors.guard(listener); });
    while (!removed_.empty()) std::exchange(removed_, {});
}

void Stage::input(const InputEvent& event) {
    using enum InputEvent::Kind;
    const Vec2 at{event.x, event.y};
    TextField* field = keyboardFocus();
    errors.guard([&] {
        switch (event.kind) {
            case pointerDown: return touches.dispatch(TouchPhase::began, at);
            case pointerMove: return touches.dispatch(TouchPhase::moved, at);
            case pointerUp: return touches.dispatch(TouchPhase::ended, at);
            case pointerCancel: return touches.dispatch(TouchPhase::cancelled, at);
            case wheel: return touches.dispatchWheel(at, {event.wheelX, event.wheelY});
            case text: return field ? field->type(event.text) : void();
            case backspace: return field ? field->backspace() : void();
            case enter: return field ? field->submit() : void();
            case back: return field ? field->blur() : pressBack();
            // The flag changes before the announcement, so listeners already see the new state,
            // and a repeated suspend or resume announces nothing.
            case suspend: return std::exchange(suspended_, true) ? void() : announce(SystemEvent::suspend);
            case resume: return std::exchange(suspended_, false) ? announce(SystemEvent::resume) : void();
            case lowMemory: return announce(SystemEvent::memoryWarning);
            case quit: return announce(SystemEvent::exit);
        }
    });
}

void Stage::onBackKey(const Node& owner, std::function<bool()> listener) {
    std::erase_if(backListeners_, [](const BackListener& each) { return !each.owner; });
    backListeners_.push_back({owner, std::move(listener)});
}

void Stage::pressBack() {
    // A window may be made beneath one that was opened before it, so the order of making alone does not do.
    std::vector<std::pair<std::vector<std::size_t>, BackListener>> offers;
    // Copies are offered, so a listener may register others meanwhile. Newest first here, which
    // the stable sort keeps among equal places.
    for (const BackListener& each : backListeners_ | std::views::reverse) {
        if (each.owner) offers.emplace_back(drawingPlace(*each.owner), each);
    }
    std::ranges::stable_sort(offers, std::ranges::greater{}, &decltype(offers)::value_type::first);
    for (const auto& [place, each] : offers) {
        // Asked again, because a listener that ran before may have removed this owner.
        if (each.owner && each.listener()) return;
    }
}

void Stage::announce(SystemEvent event) {
    systemEvent.forEach([&](const auto& listener) { errors.guard([&] { listener(event); }); });
}

TextField* Stage::keyboardFocus() const {
    // setKeyboardFocus() fills the handle from a TextField, which makes the cast down valid.
    return static_cast<TextField*>(keyboardFocus_.get());
}

void Stage::setKeyboardFocus(TextField* field) {
    TextField* before = keyboardFocus();
    if (before == field) return;
    keyboardFocus_ = field;
    if (before) {
        // The end is told only if the field still lacks the focus when this callback runs, so
        // losing and regaining it by then ends nothing.
        before->after(0, [before] {
            if (!before->hasFocus()) before->edited.emit(EditPhase::ended);
        });
    }
    if (keyboardFocus_) field->edited.emit(EditPhase::began);
}

void Stage::shutDown() {
    suspended_ = true;
    root_->endWithDescendants();
    timers.cancelAll();
    timers.fireDue();
    transitions.advance();
    backListeners_.clear();
    while (root_->numChildren() > 0) root_->release(root_->child(root_->numChildren() - 1));
    // After the release of the children, since removed nodes are kept here.
    removed_.clear();
}

}  // namespace brambek
