/// The tick box and the four suit buttons with which a permanent trump is chosen.
#pragma once

#include <string_view>
#include <vector>

#include "toolkit/view.h"

namespace brambek::setup {

struct TrumpPickerSpec {
    /// The settings that it shows, and writes at each tap.
    std::string_view activeSetting;
    std::string_view suitSetting;
    /// The translation key of a label beside the box.
    std::string_view label;
    Vec2 boxAt;
    /// Of the middle of the four suits.
    Vec2 suitsAt;
    float suitSpacing = 60;
    /// In a filter the suits keep their colours, are dimmed while the box is off, and never tick it.
    bool isFilter = false;
};

class TrumpPicker : public View {
public:
    TrumpPicker(Game& game, const TrumpPickerSpec& spec);

    bool isActive() const;
    /// 1 diamonds, 2 hearts, 3 clubs, 4 spades, or 0. It is kept while the box is off.
    int suit() const { return suit_; }

    Signal<> changed;

private:
    struct SuitButton {
        int suit;
        View* view;
        Picture* unchosen;
        Picture* chosenButOff;
        Picture* chosen;
    };

    void addSuit(int suit, std::string_view name, float x);
    void setActive(bool active);
    void choose(int suit);
    void showChoice(int time);
    void restack();

    TrumpPickerSpec spec_;
    int suit_;
    Checkbox& box_;
    View& suits_;
    std::vector<SuitButton> buttons_;
};

}  // namespace brambek::setup
