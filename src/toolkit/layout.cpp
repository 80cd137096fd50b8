/*
 * Places and scales nodes by their unscaled size, multiplied by the scale where the shown width is
 * needed.
 */
#include "toolkit/layout.h"

#include "engine/stage.h"

namespace brambek {
namespace {

constexpr float narrowScreen = 1024;
constexpr float wideScreen = 1536;

float shownWidth(const RowItem& item) {
    const Node& measured = item.useCustomWidth ? *item.useCustomWidth : *item.object;
    return measured.size().x * std::abs(item.object->xScale);
}

}  // namespace

float calculateAdaptivePosition(const Stage& stage, float min, float max) {
    // A width of 1280 lies halfway, so it gives the mean of `min` and `max`.
    return std::lerp(min, max, std::clamp((stage.width() - narrowScreen) / (wideScreen - narrowScreen), 0.0f, 1.0f));
}

void setMaxWidth(Node& object, float width, const Node* checkWidthOnObject) {
    const float measured = (checkWidthOnObject ? *checkWidthOnObject : object).size().x;
    if (width < measured) {
        // The scale is set, not multiplied, so repeated calls don't add up: 300 units in a width
        // of 150 give 0.5. An object enlarged above 1 that fits is left as it is.
        object.setScale(width / measured);
    } else if (object.xScale < 1) {
        object.setScale(1);
    }
}

// The row is first built rightwards from 0, then shifted as a whole, since its width is known only
// at the end. Widths 40 and 20 with a gap of 8 span 68: the centres 20 and 58 become -14 and 24
// when centred.
Group& createAndAlignHorizontalGroup(Group& parent, Vec2 at, const std::vector<RowItem>& objects, Align align) {
    Group& row = parent.newGroup(at);
    std::optional<Rect> span;
    const auto rowWidth = [&] { return span ? span->width() : 0; };
    for (const RowItem& item : objects) {
        const float width = shownWidth(item);
        const Rect box = Rect::at({rowWidth() + item.offsetLeft, 0}, {width, 0});
        row.insert(*item.object);
        item.object->moveTo({box.center().x, item.offsetTop});
        span = span ? span->united(box) : box;
    }
    const float shift = align == Align::left ? 0 : align == Align::center ? rowWidth() / 2 : rowWidth();
    for (const RowItem& item : objects) item.object->x -= shift;
    return row;
}

}  // namespace brambek
