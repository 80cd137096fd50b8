/// A scrolling column of options, each bound to one setting and stored as soon as it is tapped.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "toolkit/view.h"

namespace brambek {

struct OptionRow {
    enum class Type { checkbox, radio, sep, title };

    Type type = Type::sep;
    /// The translation key of the label or the heading.
    std::string_view desc;
    /// The setting. Radio rows with the same one form a group.
    std::string_view base_var;
    int value = 1;
};

namespace option {

constexpr OptionRow checkbox(std::string_view setting, std::string_view label) {
    return {OptionRow::Type::checkbox, label, setting};
}
/// For a setting that has the name of its label.
constexpr OptionRow checkbox(std::string_view setting) {
    return checkbox(setting, setting);
}
constexpr OptionRow radio(std::string_view setting, int value, std::string_view label) {
    return {OptionRow::Type::radio, label, setting, value};
}
constexpr OptionRow title(std::string_view heading) {
    return {OptionRow::Type::title, heading};
}
inline constexpr OptionRow sep{};

}  // namespace option

/// 450 units wide. The texts of its rows must outlive it, as literals do.
class OptionList : public ScrollPane {
public:
    /// The first row's line lies `topMargin` below the upper edge.
    OptionList(Game& game, Vec2 at, float height, float topMargin, std::span<const OptionRow> rows);

    void addOption(const OptionRow& row);
    /// Appends a label and an unticked box whose state is the caller's to keep.
    Checkbox& addBox(std::string_view label, std::function<void(bool)> onTap);

private:
    struct Radio {
        OptionRow row;
        Checkbox* button;
    };

    void addCheckboxRow(const OptionRow& row);
    void addRadioRow(const OptionRow& row);
    Checkbox& addControl(std::string_view label, CheckboxSpec control, std::function<void(bool)> onTap);
    /// Returns the line of the slot that it takes.
    float takeSlot(float slotHeight);

    View& column_;
    float nextLine_ = 0;
    std::vector<Radio> radios_;
};

}  // namespace brambek
