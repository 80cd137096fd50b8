#include "engine/touches.h"

#include <algorithm>
#include <ranges>

#include "engine/errors.h"
#include "engine/group.h"

namespace brambek {
namespace {

/// `point` is in the units of the node's parent. A hidden group hides even its hit-testable children.
void collectHits(Node& node, Vec2 point, std::vector<Handle<Node>>& hits) {
    const bool touchable = node.isHitTestable || (node.isVisible && node.alpha > 0);
    const auto inverse = node.localTransform().inverse();
    if (!touchable || !inverse) return;
    const Vec2 local = inverse->apply(point);
    if (node.mask && !Rect::at(node.mask->at - node.mask->size / 2, node.mask->size).contains(local)) return;
    if (node.kind() != NodeKind::group && !node.localBounds().contains(local)) return;

    const Group* group = node.kind() == NodeKind::snapshot ? nullptr : node.asGroup();
    if (!group) return hits.push_back(node);
    for (const auto& child : group->children() | std::views::reverse) collectHits(*child, local, hits);
}

}  // namespace

std::vector<Handle<Node>> Touches::hitTest(Vec2 at) const {
    std::vector<Handle<Node>> hits;
    collectHits(root_, at, hits);
    return hits;
}

/// Offers an event to the nodes under `at` and their ancestors, each once, until one takes it. A group's turn comes
/// right after the first of its descendants that was hit.
template <class Offer>
void Touches::bubble(Vec2 at, Offer offer) {
    std::vector<const Node*> asked;
    for (const auto& hit : hitTest(at)) {
        for (Node* node = hit.get(); node; node = node->parent()) {
            if (std::ranges::find(asked, node) != asked.end()) break;
            asked.push_back(node);
            if (node->isAlive() && offer(*node)) return;
        }
    }
}

void Touches::dispatch(TouchPhase phase, Vec2 at) {
    if (phase == TouchPhase::began) start_ = at;
    const Touch touch{phase, at, start_};
    errors_.guard([&] {
        if (focus_) {
            focus_->deliverTouch(touch);
        } else {
            bubble(at, [&](Node& node) { return node.deliverTouch(touch); });
        }
    });
    if (touch.isOver()) clearFocus();
}

/// The wheel reaches no further than a touch would: the first node that listens, or a scroll view around it.
void Touches::dispatchWheel(Vec2 at, Vec2 notches) {
    errors_.guard([&] {
        bubble(at, [&](Node& listener) {
            if (!listener.hasTouchListener()) return false;
            Node* node = &listener;
            while (node && !node->takeWheel(notches)) node = node->parent();
            return true;
        });
    });
}

void Touches::setFocus(Node& node) {
    focus_ = node;
}

Node* Touches::focus() const {
    return focus_.get();
}

}  // namespace brambek
