/*
 * Places nodes on the screen, ends their lives and passes touches to their listeners. Position and
 * visibility are worked out on demand by climbing the parents, so nothing is cached that a move
 * could leave stale. Removal runs in two passes over the subtree: `finalize` calls the listeners
 * while the nodes are still alive, then `endWithDescendants` ends them. Timers, transitions and
 * frame callbacks are handed to the stage with this node as owner.
 */
#include "engine/node.h"

#include "engine/group.h"
#include "engine/stage.h"

namespace brambek {

Node::Node(Stage& stage, NodeKind kind) : stage_(stage), kind_(kind) {}

Node::~Node() = default;

// Goes by the kind alone, so a kind belongs in this list only if its class derives from `Group`.
Group* Node::asGroup() {
    const bool holdsOthers = kind_ == NodeKind::group || kind_ == NodeKind::container || kind_ == NodeKind::snapshot;
    return holdsOthers ? static_cast<Group*>(this) : nullptr;
}

const Group* Node::asGroup() const {
    return const_cast<Node*>(this)->asGroup();
}

void Node::setMask(std::string_view path, std::optional<Vec2> size) {
    auto texture = stage_.pictures.load(path);
    const Vec2 maskSize = size.value_or(texture->size);
    mask = Mask{.texture = std::move(texture), .size = maskSize};
}

Rect Node::screenBounds() const {
    return screenTransform().apply(localBounds());
}

Transform Node::screenTransform() const {
    return parent_ ? parent_->screenTransform() * localTransform() : localTransform();
}

Vec2 Node::localToScreen(Vec2 point) const {
    return screenTransform().apply(point);
}

// Gives the origin where the transform has no inverse, as under a scale of 0.
Vec2 Node::screenToLocal(Vec2 point) const {
    const auto inverse = screenTransform().inverse();
    return inverse ? inverse->apply(point) : Vec2{};
}

bool Node::isShowing() const {
    return isAlive() && isVisible && alpha > 0 && (!parent_ || parent_->isShowing());
}

void Node::toFront() {
    if (parent_) parent_->insert(*this);
}

void Node::toBack() {
    if (parent_) parent_->insert(0, *this);
}

// The order matters: `removing` is emitted while the node still has its parent, then the stage
// takes ownership so that the node outlives the listeners called by `finalize`. Those listeners
// already see a null parent on this node, while its descendants keep theirs.
void Node::remove() {
    if (finalizing_) return;
    stage_.removing.emit(*this);
    if (parent_) stage_.removed_.push_back(parent_->release(*this));
    finalize();
    endWithDescendants();
}

// The flag is set first, so a listener that calls `remove` on this node changes nothing. Children
// are visited through handles, as listeners may remove them or move them elsewhere; one that has
// left this group by its turn is skipped.
void Node::finalize() {
    if (std::exchange(finalizing_, true)) return;
    finalized.forEach([this](const auto& listener) { stage_.errors.guard(listener); });
    if (const Group* group = asGroup()) {
        for (const auto& child : group->childHandles()) {
            if (child && child->parent_ == group) child->finalize();
        }
    }
}

void Node::endWithDescendants() {
    finalizing_ = true;
    endLife();
    if (const Group* group = asGroup()) {
        for (const auto& child : group->children()) child->endWithDescendants();
    }
}

void Node::onTouch(TouchListener listener) {
    touchListeners_.push_back(std::make_shared<TouchListener>(std::move(listener)));
}

void Node::onTap(Callback action) {
    onTouch([action = std::move(action)](const Touch& touch) {
        if (touch.phase == TouchPhase::ended) action();
        return true;
    });
}

void Node::blockTouches() {
    isHitTestable = true;
    onTouch([](const Touch&) { return true; });
}

void Node::removeTouchListeners() {
    touchListeners_.clear();
}

// Works on a copy, so a listener may clear the list and still finish running. Each is looked up
// again before its call: one removed meanwhile is skipped, and one added meanwhile waits for the
// next touch.
bool Node::deliverTouch(const Touch& touch) {
    const auto listeners = touchListeners_;
    for (const auto& listener : listeners) {
        const bool stillListening = isAlive() && std::ranges::find(touchListeners_, listener) != touchListeners_.end();
        if (stillListening && (*listener)(touch)) return true;
    }
    return false;
}

bool Node::callFirstTouchListener(const Touch& touch) {
    if (!isAlive() || touchListeners_.empty()) return false;
    const auto listener = touchListeners_.front();
    return (*listener)(touch);
}

TransitionId Node::animate(Tween tween) {
    return stage_.transitions.start(*this, std::move(tween));
}

TimerId Node::after(double delay, Callback callback, std::string_view tag) {
    return stage_.timers.after(*this, delay, std::move(callback), tag);
}

TimerId Node::every(double period, Callback callback, int times, std::string_view tag) {
    return stage_.timers.every(*this, period, std::move(callback), times, tag);
}

void Node::onFrame(Callback callback) {
    stage_.enterFrame.connect(*this, std::move(callback));
}

void Node::cancelTransitions() {
    stage_.transitions.cancel(*this);
}

}  // namespace brambek
