/// The picker with which an elite player chooses a nick colour.
#pragma once

#include "toolkit/colors.h"
#include "toolkit/view.h"

namespace brambek {

/// Sent with every change of a picker's colour.
struct ChangeNickColor {
    static constexpr std::string_view name = "changeNickColor";
    /// Six lower-case hexadecimal digits.
    std::string value;
};

/// A square of saturations and values, whose top left corner is the origin, and a bar of hues: 300 by 240 in all.
class ColorPicker : public View {
public:
    explicit ColorPicker(Game& game);

    /// Counts as a change.
    void setHueAndColorMarker(std::string_view hex);
    /// Empty before the first change.
    const std::string& lastSelectedColorHex() const { return lastSelectedColorHex_; }

private:
    void addSquare();
    void addHueBar();
    /// `onDrag` is told where the finger is, from 0 to 1 across and down the square.
    void addDragArea(Vec2 at, Vec2 size, std::function<void(Vec2)> onDrag);
    void paintSquare();
    void change(Hsv color);

    Hsv color_{.value = 0.73f};
    std::string lastSelectedColorHex_;
    std::vector<Shape*> cells_;
    Shape* svMarker_ = nullptr;
    Shape* hueMarker_ = nullptr;
};

}  // namespace brambek
