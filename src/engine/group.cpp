/*
 * Builds and edits the list of owned children that makes up the display tree. The factory methods
 * go through `add` and `adopt`, then set fill and position on a node that is already in the tree.
 * Nodes leave the list through `release`, which hands ownership to its caller: `insert` gives the
 * node to another group, and a removal parks it in the stage's `removed_`.
 */
#include "engine/group.h"

#include <algorithm>
#include <cassert>

#include "engine/picture.h"
#include "engine/shape.h"
#include "engine/stage.h"
#include "engine/text.h"

namespace brambek {
namespace {

template <class T>
T& placed(T& node, Vec2 at) {
    node.moveTo(at);
    return node;
}

[[maybe_unused]] bool liesWithin(const Node& node, const Node& ancestor) {
    return &node == &ancestor || (node.parent() && liesWithin(*node.parent(), ancestor));
}

}  // namespace

Group::~Group() = default;

// A node that is not to stay is released before `remove()`, which then finds no parent and does
// not release it again. `removed_` owns it meanwhile, so the returned reference stays valid for
// the caller.
Node& Group::adopt(std::unique_ptr<Node> node) {
    Node& adopted = *node;
    adopted.parent_ = this;
    children_.push_back(std::move(node));
    if (!isAlive() || !adopted.isAlive()) {
        stage().removed_.push_back(release(adopted));
        adopted.remove();
    }
    return adopted;
}

Group& Group::newGroup(Vec2 at) {
    return placed(add<Group>(), at);
}

Shape& Group::newRect(Vec2 at, Vec2 size, Color fill) {
    return newRoundedRect(at, size, 0, fill);
}

Shape& Group::newRoundedRect(Vec2 at, Vec2 size, float cornerRadius, Color fill) {
    Shape& shape = add<Shape>(size, cornerRadius);
    shape.fill = fill;
    return placed(shape, at);
}

Shape& Group::newCircle(Vec2 at, float radius, Color fill) {
    return newRoundedRect(at, {2 * radius, 2 * radius}, radius, fill);
}

Picture& Group::newImage(std::string_view path, Vec2 at, std::optional<Vec2> size, Folder folder) {
    return placed(add<Picture>(stage().pictures.load(path, folder), size), at);
}

Picture& Group::newImage(std::shared_ptr<const Sheet> sheet, int frame, Vec2 at, std::optional<Vec2> size) {
    return placed(add<Picture>(std::move(sheet), frame, size), at);
}

Text& Group::newText(std::string_view text, Vec2 at, TextStyle style, Color fill) {
    Text& node = add<Text>(text, std::move(style));
    node.fill = fill;
    return placed(node, at);
}

void Group::insert(Node& node) {
    insert(children_.size(), node);
}

// The index counts places after the node has been taken out, and is clamped to the end. With
// children A, B, C, `insert(3, A)` first leaves B, C, then clamps 3 to 2 and gives B, C, A. A node
// without a parent stays where it is.
void Group::insert(std::size_t index, Node& node) {
    assert(!liesWithin(*this, node));
    if (node.finalizing_ || !node.parent_) return;
    if (finalizing_) return node.remove();
    auto owned = node.parent_->release(node);
    node.parent_ = this;
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
    children_.insert(children_.begin() + place, std::move(owned));
}

void Group::removeChildren() {
    for (const auto& child : childHandles()) safeRemove(child);
}

std::vector<Handle<Node>> Group::childHandles() const {
    std::vector<Handle<Node>> handles;
    handles.reserve(children_.size());
    for (const auto& child : children_) handles.emplace_back(*child);
    return handles;
}

std::size_t Group::indexOf(const Node& child) const {
    return std::ranges::find(children_, &child, &std::unique_ptr<Node>::get) - children_.begin();
}

// Children without a size, such as empty groups, are skipped, or their origins would stretch the
// box. Hidden children count.
Rect Group::localBounds() const {
    std::optional<Rect> box;
    for (const auto& child : children_) {
        const Rect own = child->localBounds();
        if (own.size() == Vec2{}) continue;
        const Rect inGroup = child->localTransform().apply(own);
        box = box ? box->united(inGroup) : inGroup;
    }
    return box.value_or(Rect{});
}

// `child` must be in `children_`: for another node `indexOf` gives the list's size, a place that
// holds nothing to move.
std::unique_ptr<Node> Group::release(Node& child) {
    const auto place = children_.begin() + static_cast<std::ptrdiff_t>(indexOf(child));
    auto owned = std::move(*place);
    children_.erase(place);
    child.parent_ = nullptr;
    return owned;
}

}  // namespace brambek
