/*
 * Switches between named scenes, each made by its factory on the first visit and reused while its
 * handle still holds it. A switch hides the present scene, then shows the requested one, with
 * signals before the first step and after the last. Requests made during a switch wait in `next_`
 * for the outermost call's loop.
 */
#include "engine/scenes.h"

#include "base/problems.h"
#include "engine/stage.h"

namespace brambek {

void Scenes::add(std::string name, Factory factory) {
    // Adding a known name again replaces the factory but keeps a scene already made.
    entries_[std::move(name)].factory = std::move(factory);
}

void Scenes::gotoScene(std::string_view name, std::any params) {
    if (!has(name)) return layer_.stage().problems.report("missing scene " + std::string(name));
    next_ = Request{std::string(name), std::move(params)};
    // A nested call only leaves its request; a later one overwrites it, so the last wins.
    if (std::exchange(changing_, true)) return;
    while (next_) {
        hideCurrent();
        // `next_` is emptied before `show` runs, so a request made inside it survives for the next
        // round.
        layer_.stage().errors.guard([this] { show(*std::exchange(next_, std::nullopt)); });
    }
    changing_ = false;
}

void Scenes::hideCurrent() {
    Stage& stage = layer_.stage();
    stage.touches.clearFocus();
    stage.setKeyboardFocus(nullptr);
    if (!currentName_.empty()) stage.errors.guard([this] { leaving.emit(currentName_); });
    run(current_, &Scene::willHide);
    // Asked again because `willHide` may have removed the scene.
    if (current_) current_->isVisible = false;
    run(current_, &Scene::didHide);
    current_ = {};
}

void Scenes::show(Request request) {
    previousName_ = std::exchange(currentName_, request.name);
    Entry& entry = entries_.at(request.name);
    const bool isNew = !entry.scene;
    if (isNew) {
        auto& made = static_cast<Scene&>(layer_.adopt(entry.factory()));
        made.name_ = request.name;
        made.onFinalize([&made] { made.destroy(); });
        entry.scene = made;
    }
    current_ = entry.scene;
    current_->params_ = std::move(request.params);
    current_->isVisible = true;
    if (isNew) run(current_, &Scene::create);
    run(current_, &Scene::willShow);
    run(current_, &Scene::didShow);
    entered.emit(currentName_);
}

void Scenes::run(const Handle<Scene>& scene, void (Scene::*phase)()) {
    if (scene) layer_.stage().errors.guard([&] { (scene.get()->*phase)(); });
}

}  // namespace brambek
