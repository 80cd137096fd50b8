/*
 * Lets a finger choose a colour on a square of flat cells and a bar of hues. Drags and text alike
 * end in `change`, which stores the colour, repaints the cells if needed, moves both markers and
 * dispatches `ChangeNickColor`. The constructor dispatches nothing and leaves the markers where
 * they were made until the first change.
 */
#include "toolkit/color_picker.h"

#include "shell/event_dispatcher.h"

namespace brambek {
namespace {

constexpr float side = 240;
constexpr int cellsPerSide = 24;
constexpr int hueBands = 36;
constexpr float barWidth = 34;
constexpr float barX = 283;
constexpr float barReach = 12;
/// Cells and bands are drawn this much too large, so that no seam shows.
constexpr float overlap = 1;

Shape& outlined(Shape& shape, float width, float alpha) {
    shape.strokeWidth = width;
    shape.stroke = Color::grey(1, alpha);
    return shape;
}

/// Where step `index` of `count` lies between 0 and 1, both included.
float share(int index, int count) {
    // Of 24 cells, the first gives 0 and the last 23 / 23 = 1, so the extremes can be seen.
    // `count` must be at least 2.
    return static_cast<float>(index) / static_cast<float>(count - 1);
}

}  // namespace

ColorPicker::ColorPicker(Game& game) : View(game) {
    addSquare();
    addHueBar();
}

void ColorPicker::addSquare() {
    constexpr float cell = side / cellsPerSide;
    for (int i = 0; i < cellsPerSide * cellsPerSide; ++i) {
        // Cells run row by row: cell 25 is in column 1 of row 1, and its centre lies at (15, 15).
        const Vec2 center{i % cellsPerSide + 0.5, i / cellsPerSide + 0.5};
        cells_.push_back(&newRect(center * cell, {cell + overlap, cell + overlap}));
    }
    paintSquare();
    outlined(newRect({side / 2, side / 2}, {side, side}, Color::clear()), 2, 0.45f);
    svMarker_ = &outlined(newCircle({}, 7, Color::clear()), 3, 1);
    // Value grows upwards while y grows downwards, hence the reversal here and for the marker.
    addDragArea({side / 2, side / 2}, {side, side}, [this](Vec2 at) { change({color_.hue, at.x, 1 - at.y}); });
}

void ColorPicker::addHueBar() {
    constexpr float band = side / hueBands;
    for (int i = 0; i < hueBands; ++i) {
        newRect({barX, (i + 0.5) * band}, {barWidth, band + overlap}, hsvToRgb({share(i, hueBands), 1, 1}));
    }
    outlined(newRect({barX, side / 2}, {barWidth, side}, Color::clear()), 2, 0.45f);
    hueMarker_ = &newRect({barX, 0}, {44, 5});
    addDragArea({barX, side / 2}, {barWidth + 2 * barReach, side}, [this](Vec2 at) {
        change({at.y, color_.saturation, color_.value});
    });
}

void ColorPicker::addDragArea(Vec2 at, Vec2 size, std::function<void(Vec2)> onDrag) {
    Shape& area = newRect(at, size, Color::clear());
    area.onTouch([this, &area, onDrag = std::move(onDrag)](const Touch& touch) {
        if (touch.isOver()) return true;
        game.stage.touches.setFocus(area);
        // Measured from the picker's origin, not the area's, so both areas share one scale. A
        // finger beyond the edge is held at 0 or 1.
        const Vec2 finger = screenToLocal(touch.at) / side;
        onDrag({std::clamp(finger.x, 0.0f, 1.0f), std::clamp(finger.y, 0.0f, 1.0f)});
        return true;
    });
}

void ColorPicker::paintSquare() {
    for (int i = 0; Shape * cell : cells_) {
        cell->fill =
            hsvToRgb({color_.hue, share(i % cellsPerSide, cellsPerSide), 1 - share(i / cellsPerSide, cellsPerSide)});
        ++i;
    }
}

void ColorPicker::setHueAndColorMarker(std::string_view hex) {
    // A grey has no hue of its own, so it sends the hue marker to the top.
    change(rgbToHsv(hexToColor(hex)));
}

void ColorPicker::change(Hsv color) {
    // The cells depend on the hue alone. The exchange stores the new colour first, because
    // `paintSquare` reads it from `color_`.
    if (std::exchange(color_, color).hue != color.hue) paintSquare();
    svMarker_->moveTo(Vec2{color.saturation, 1 - color.value} * side);
    hueMarker_->y = color.hue * side;
    lastSelectedColorHex_ = rgbToHex(hsvToRgb(color));
    game.eventDispatcher.dispatch(ChangeNickColor{.value = lastSelectedColorHex_});
}

}  // namespace brambek
