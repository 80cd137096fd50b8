/*
 * Lays out option rows from top to bottom and ties their boxes to the settings. Each row takes a
 * slot from takeSlot, which also extends the scrolling area, so rows can be appended at any time.
 * Checkbox and radio rows write to the settings in their tap handlers, while a box from addBox
 * leaves its state to the caller's handler.
 */
#include "screens/common/option_list.h"

#include "shell/settings.h"
#include "toolkit/checkbox.h"

namespace brambek {
namespace {

constexpr float listWidth = 450;
constexpr float listFriction = 0.2f;
constexpr float columnLeft = 14;
constexpr float columnMiddle = 225;
constexpr float controlX = 394;
constexpr float labelWidth = 350;
constexpr float roomAfterLastLine = 100;

constexpr float controlSlot = 86;
constexpr float titleSlot = 69;
constexpr float separatorSlot = 10;

constexpr Color labelColor = Color::hex(0xCDC7AE);
constexpr Color titleColor = Color::hex(0xBF9D6E);

}  // namespace

OptionList::OptionList(Game& game, Vec2 at, float height, float topMargin, std::span<const OptionRow> rows)
    : ScrollPane(game, {.size = {listWidth, height}, .friction = listFriction}),
      column_(items.addView({columnLeft, topMargin})) {
    moveTo(at);
    setMask("images/mask_860_500.png", Vec2{2 * listWidth, height});
    for (const OptionRow& row : rows) addOption(row);
}

void OptionList::addOption(const OptionRow& row) {
    switch (row.type) {
        case OptionRow::Type::checkbox: return addCheckboxRow(row);
        case OptionRow::Type::radio: return addRadioRow(row);
        case OptionRow::Type::sep:
            column_.addPicture(
                {.image = "images/sep", .at = {columnMiddle, takeSlot(separatorSlot) - 35}, .size = Vec2{370, 2}});
            return;
        case OptionRow::Type::title:
            column_.addTitle(row.desc, {columnMiddle, takeSlot(titleSlot)}, labelWidth, 30).fill = titleColor;
            return;
    }
}

Checkbox& OptionList::addBox(std::string_view label, std::function<void(bool)> onTap) {
    return addControl(label, {.scale = 1.1f}, std::move(onTap));
}

void OptionList::addCheckboxRow(const OptionRow& row) {
    Settings& settings = column_.game.settings;
    // The row is copied into the handler, since the reference passed in need not outlive this
    // call. Unticking stores 0, whatever the row's value.
    const auto store = [&settings, row](bool ticked) { settings.setSetting(row.base_var, ticked ? row.value : 0); };
    // A setting that was never stored counts as 1, so its box starts ticked.
    addBox(row.desc, store).setChecked(settings.getNumber(row.base_var, 1) != 0);
}

void OptionList::addRadioRow(const OptionRow& row) {
    Settings& settings = column_.game.settings;
    // The tap's own state is ignored and the whole group is set anew, so tapping the chosen button
    // leaves it ticked. With values 1 and 2, a tap on 1 stores 1, ticks the first and unticks the
    // second. radios_ is read at the tap, so rows added later belong to the group too.
    const auto choose = [this, &settings, row](bool) {
        settings.setSetting(row.base_var, row.value);
        for (const Radio& other : radios_) {
            if (other.row.base_var == row.base_var) other.button->setChecked(other.row.value == row.value);
        }
    };
    // The default of -1 leaves a group without a stored choice unticked, as long as no row uses -1
    // as its value.
    const bool isChosen = settings.getNumber(row.base_var, -1) == row.value;
    radios_.push_back({row, &addControl(row.desc, {.checked = isChosen, .isRadio = true}, choose)});
}

Checkbox& OptionList::addControl(std::string_view label, CheckboxSpec control, std::function<void(bool)> onTap) {
    const float line = takeSlot(controlSlot);
    column_.addLabel({.key = label,
                      .at = {0, line},
                      .size = 25,
                      .font = PTSERIF,
                      .color = labelColor,
                      .anchor = anchor::left,
                      .wrapWidth = labelWidth,
                      .align = Align::left});
    control.at = {controlX, line + 2};
    return column_.addCheckbox(control, std::move(onTap));
}

float OptionList::takeSlot(float slotHeight) {
    const float line = nextLine_;
    nextLine_ += slotHeight;
    // With a top margin of 75 and two checkbox rows, the last line is 86 and the extent 75 + 86 +
    // 100 = 261.
    setExtent(Vec2{listWidth, column_.y + line + roomAfterLastLine});
    return line;
}

}  // namespace brambek
