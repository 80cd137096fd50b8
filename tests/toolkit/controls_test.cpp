/*
 * Tries buttons, scroll panes, checkboxes, text entries and the colour picker on an empty screen.
 * Touches come either from `tap`, during which the clock stands still, or from a script, and the
 * effects are counted in `actions` or collected in a string. Most controls sit at one shared spot,
 * which the scripts repeat as 300 300.
 */
#include "shell/event_dispatcher.h"
#include "tests/toolkit/bare_game.h"
#include "toolkit/checkbox.h"
#include "toolkit/color_picker.h"
#include "toolkit/text_entry.h"

namespace brambek {
namespace {

constexpr Vec2 spot{300, 300};

class Controls : public BareGame {
protected:
    // Overwrites whatever size the caller has put in `spec`.
    Button& addButton(const Builder& into, ButtonSpec spec = {.at = spot}) {
        spec.size = Vec2{200, 80};
        return into.addButton(spec, [this] { ++actions; });
    }

    int actions = 0;
};

TEST_F(Controls, AButtonActsOnceAfterItsPressAndRegainsItsSize) {
    Button& button = addButton(screen(), {.at = spot, .scale = 0.8f});
    tap(spot);
    games.wait(100);
    tap(spot);
    // The second tap comes while the first press is still running. The button is then below nine
    // tenths of its own 0.8 scale, and the two taps together yield one action.
    EXPECT_LT(button.xScale, 0.72f);
    EXPECT_EQ(actions, 0);
    games.wait(600);
    EXPECT_EQ(actions, 1);
    EXPECT_FLOAT_EQ(button.xScale, 0.8f);
    tap(spot);
    games.wait(300);
    EXPECT_EQ(actions, 2);
}

TEST_F(Controls, WhatKeepsAButtonFromActing) {
    const std::function<void(Button&)> hindrances[] = {
        [](Button& button) { button.isLocked = true; },
        [](Button& button) { button.setEnabled(false); },
        [](Button& button) { button.mayPress = [] { return false; }; },
        [](Button& button) { button.after(100, [&button] { button.remove(); }); },
    };
    for (const auto& hinder : hindrances) {
        hinder(addButton(screen()));
        tap(spot);
        games.wait(300);
    }
    EXPECT_EQ(actions, 0);

    addButton(screen(), {.at = spot, .once = true});
    // The pause lets the first press finish, so it is `once` that stops the second tap and not a
    // press in progress.
    games.run("tap at 300 300 \n wait 300 \n tap at 300 300 \n wait 300");
    EXPECT_EQ(actions, 1);
}

TEST_F(Controls, ADragThatBeginsOnAButtonScrollsInstead) {
    ScrollPane& pane = screen().addScrollPane({.at = spot, .size = {600, 600}, .extent = Vec2{600, 2000}});
    addButton(pane.items);
    games.run("drag at 300 300 300 200 400 \n wait 2000");
    EXPECT_EQ(actions, 0);
    EXPECT_LT(pane.contentPosition().y, -50);

    pane.scrollToPosition({});
    // A finger that strays 5 units each way still counts as a tap, unlike the 100 units above.
    games.run("wait 100 \n drag at 300 300 305 305 \n wait 300");
    EXPECT_EQ(actions, 1);
}

TEST_F(Controls, ATapFlipsACheckboxButNeverClearsARadioButton) {
    std::string told;
    for (const bool isRadio : {false, true}) {
        screen().addCheckbox({.at = spot, .isRadio = isRadio}, [&](bool checked) { told += checked ? '1' : '0'; });
        tap(spot);
        tap(spot);
    }
    // The checkbox reports on, then off; the radio button reports on both times.
    EXPECT_EQ(told, "1011");
}

TEST_F(Controls, AnEntryKeepsToItsLimitAndHidesAPassword) {
    TextEntry& entry =
        screen().addTextEntry({.placeholder = "auth_password", .at = spot, .maxLength = 4, .isSecure = true});
    entry.submitted.connect(entry, [&] { ++actions; });
    // The word has four letters but eight bytes in UTF-8, so the limit counts characters; the "s"
    // after it is dropped.
    games.run("tap key auth_password \n type ёжик \n type s \n until text •••• 0 \n enter");
    EXPECT_EQ(entry.text(), "ёжик");
    EXPECT_FALSE(games.sees("text ёжик"));
    EXPECT_FALSE(entry.hasFocus());
    EXPECT_EQ(actions, 1);

    entry.setText("");
    EXPECT_TRUE(games.sees("key auth_password"));
}

TEST_F(Controls, ThePickerFollowsAFingerBeyondItsEdges) {
    auto& picker = screen().add<ColorPicker>(game);
    // At double scale, finger positions must be converted to the picker's own coordinates to hit
    // the right colour.
    picker.setScale(2);
    std::string told;
    game.eventDispatcher.on<ChangeNickColor>(picker, [&](const ChangeNickColor& event) { told = event.value; });

    games.run("drag at 566 100 566 160");
    EXPECT_EQ(told, "bababa");
    // The finger ends far outside the picker, and the colour stays at the nearest edge, a pure
    // green.
    games.run("drag at 200 200 900 0");
    EXPECT_EQ(told, "00ff00");
    picker.setHueAndColorMarker("#FFD200");
    EXPECT_EQ(picker.lastSelectedColorHex(), "ffd200");
}

}  // namespace
}  // namespace brambek
