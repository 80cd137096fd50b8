/*
 * Finds where a finger can touch a given card on the table that is shown. A grid of points over
 * the card is reduced to those on the screen and under no other card, sorted from the middle
 * outwards. A limited number of them are then hit-tested for one that really leads to the card's
 * face.
 */
#include "tools/drive/table_sight.h"

#include <algorithm>

#include "screens/table/view/table_view.h"

namespace brambek::drive {
namespace {

using table::CardObject;
using table::cardSize;

constexpr float sampleStep = 8;
/// A hit test is costly, so only some of the free points get one.
constexpr std::size_t hitTests = 24;

// A card's origin is its centre, so this box holds for any card in that card's own coordinates.
const Rect cardBox = Rect::at(-cardSize / 2, cardSize);

/// From the screen into each card that is drawn over `object`.
std::vector<Transform> cardsOver(const table::TableView& view, const CardObject& object) {
    std::vector<Transform> over;
    bool passed = false;
    for (const Group* layer : {&view.tableLayer, &view.cardsLayer}) {
        for (const auto& child : layer->children()) {
            // `passed` is read here and updated on the next line, so the card itself is not in the
            // list. A card whose transform has no inverse, such as one scaled to nothing, is left
            // out.
            if (const auto inverse = child->screenTransform().inverse(); passed && inverse) over.push_back(*inverse);
            passed = passed || child.get() == &object;
        }
    }
    return over;
}

/// The points that no other card covers, those in the middle of the free part first.
std::vector<Vec2> freePoints(const table::TableView& view, const CardObject& object) {
    const Rect screen = Rect::at({}, view.stage().size());
    const Transform toScreen = object.screenTransform();
    const std::vector<Transform> over = cardsOver(view, object);
    std::vector<Vec2> points;
    Vec2 sum;
    // Samples start half a step inside the edge, at 4, 12, 20 and so on, so none lies on the
    // border.
    for (float y = cardBox.top + sampleStep / 2; y < cardBox.bottom; y += sampleStep) {
        for (float x = cardBox.left + sampleStep / 2; x < cardBox.right; x += sampleStep) {
            const Vec2 point = toScreen.apply(Vec2{x, y});
            // The point is carried into the other card's coordinates, so a turned card is tested
            // by its true outline.
            const auto covers = [point](const Transform& other) { return cardBox.contains(other.apply(point)); };
            if (!screen.contains(point) || std::ranges::any_of(over, covers)) continue;
            points.push_back(point);
            sum += point;
        }
    }
    // The divisor is at least 1, for a card with no free point.
    const Vec2 middle = sum / static_cast<float>(std::max<std::size_t>(points.size(), 1));
    std::ranges::stable_sort(points, {}, [middle](Vec2 point) { return (point - middle).length(); });
    return points;
}

}  // namespace

const table::InspectableTable* shownTable(const Game& game) {
    return dynamic_cast<const table::InspectableTable*>(game.stage.scenes.current());
}

bool reaches(const Node& node, Vec2 point) {
    for (const Handle<Node>& hit : node.stage().touches.hitTest(point)) {
        for (const Node* each = hit.get(); each; each = each->parent()) {
            // The nearest listener at or above a hit decides, and the search ends there. Hits with
            // no listener above them are passed over.
            if (each->hasTouchListener()) return each == &node;
        }
    }
    return false;
}

std::optional<Vec2> uncoveredPoint(const table::TableView& view, rules::Card card) {
    const CardObject* object = view.cards.find(card);
    if (!object) return std::nullopt;
    const std::vector<Vec2> points = freePoints(view, *object);
    if (points.empty()) return std::nullopt;
    // The step keeps the tests to 24 at most: 100 points give 100 / 24 + 1 = 5 and so 20 tests,
    // and 10 points are all tried.
    for (std::size_t i = 0; i < points.size(); i += points.size() / hitTests + 1) {
        if (reaches(object->face(), points[i])) return points[i];
    }
    // No tested point reached the face, so the answer is the free point nearest the middle, where
    // something other than a card may take the touch.
    return points.front();
}

}  // namespace brambek::drive
