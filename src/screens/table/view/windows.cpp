/*
 * Builds the small windows of a deal from a few shared parts: a window centred on the stage, an
 * optional blocker, a frame and some text. Windows that wait for the player pass each control
 * through `addAnswer`, which closes the window and then runs the caller's callback. The notices
 * take no callback and stay until something else removes them.
 */
#include "screens/table/view/windows.h"

#include "base/numbers.h"
#include "screens/table/view/table_view.h"
#include "toolkit/button.h"

namespace brambek::table {
namespace {

constexpr float noticeDarkness = 0.5f;
constexpr float textWidth = 420;

struct SuitButton {
    Suit suit;
    float x;
};
// The positions lie symmetrically around the window's centre. With pictures 78 wide, the gaps
// between neighbours are 25, 28 and 25.
constexpr std::array<SuitButton, 4> suitButtons{
    {{Suit::diamonds, -156}, {Suit::hearts, -53}, {Suit::spades, 53}, {Suit::clubs, 156}}};

// Passes `darkness` on as an optional, so 0 and `std::nullopt` differ: 0 gives a blocker with no
// darkness, `std::nullopt` gives no blocker at all.
TableWindow& openWindow(View& layer, std::optional<float> darkness, TableWindow::Frame frame) {
    auto& window = layer.add<TableWindow>(layer.game, darkness);
    window.addWindowFrame(frame);
    return window;
}

// Makes a tap on `control` an answer. Listeners the control came with are dropped first, so that
// the tap runs this handler instead of them, and the control is listed in `answers` for whoever
// waits on the window.
void addAnswer(TableWindow& window, Node& control, Callback action) {
    window.answers.push_back(&control);
    control.removeTouchListeners();
    control.onTap([&window, action = std::move(action)] {
        window.remove();
        action();
    });
}

}  // namespace

TableWindow::TableWindow(Game& game, std::optional<float> darkness) : View(game) {
    moveTo(game.stage.center());
    if (darkness) addBlocker(*darkness);
}

Picture& TableWindow::addWindowFrame(Frame frame) const {
    return frame == Frame::low ? addPicture({.image = "images/small-popup-486x248", .size = Vec2{486, 248}})
                               : addPicture({.image = "images/small-popup-486x335", .size = Vec2{486, 335}});
}

Label& TableWindow::addMessage(std::string_view key, float y) const {
    return addLabel({.key = key, .at = {0, y}, .size = 30, .font = PTSERIF, .wrapWidth = textWidth});
}

TableWindow& showTrumpDialog(View& layer, float darkness, std::function<void(Suit)> onChosen) {
    TableWindow& window = openWindow(layer, darkness, TableWindow::Frame::low);
    window.addTitle("choose_suite", {0, -60}, textWidth, 30);
    for (const SuitButton& button : suitButtons) {
        Picture& picture =
            window.addPicture({.image = suitPicture(button.suit), .at = {button.x, 20}, .size = Vec2{78, 79}});
        // Each of the four buttons needs a callback of its own, so `onChosen` is copied into each
        // handler and not moved.
        addAnswer(window, picture, [onChosen, suit = button.suit] { onChosen(suit); });
    }
    return window;
}

TableWindow& showExchangeQuestion(View& layer, std::string_view key, std::function<void(bool)> onAnswer) {
    // Darkness 0 still adds a blocker: the table stays fully visible but cannot be touched until
    // the question is answered.
    TableWindow& window = openWindow(layer, 0, TableWindow::Frame::tall);
    window.addMessage(key, -50);
    for (const bool yes : {true, false}) {
        // Created with an empty callback, because `addAnswer` below supplies what the tap does.
        // The two buttons are 205 wide and centred at -110 and 110, which leaves 15 between them.
        Button& button = window.addButton({.image = "images/btn-def",
                                           .label = yes ? "yes" : "no",
                                           .at = {yes ? -110 : 110, 91},
                                           .size = Vec2{205, 73},
                                           .fontSize = 30,
                                           .font = PTSERIF},
                                          {});
        addAnswer(window, button, [&window, onAnswer, yes] {
            window.playClick();
            onAnswer(yes);
        });
    }
    return window;
}

TableWindow& showTapCatcher(View& layer, Callback onTap) {
    // The window is made without a blocker because the next line adds one itself: that blocker is
    // the control that catches the tap.
    auto& window = layer.add<TableWindow>(layer.game, std::nullopt);
    addAnswer(window, window.addBlocker(), std::move(onTap));
    return window;
}

TableWindow& showPickNotice(View& layer, Seat arrowTo) {
    // No blocker here, since the player must be able to touch the cards of the hand while the
    // notice is up. `answers` stays empty for the same reason: the answer comes from a card, not
    // from this window.
    TableWindow& window = openWindow(layer, std::nullopt, TableWindow::Frame::low);
    window.addMessage("select_card", -10);
    if (arrowTo != Seat::none) {
        // The arrow picture points down unless it is turned by 180 degrees. Seat three gets it
        // turned above the frame, and every other named seat gets it below. The low frame reaches
        // 124 from the centre, so an arrow 65 high at 160 starts at 127.5, just outside it.
        const bool up = arrowTo == Seat::three;
        window.addPicture(
            {.image = "images/arrow", .at = {0, up ? -170 : 160}, .size = Vec2{50, 65}, .rotation = up ? 180.f : 0.f});
    }
    return window;
}

TableWindow& showRetakeNotice(View& layer, rules::RetakeType type) {
    TableWindow& window = openWindow(layer, noticeDarkness, TableWindow::Frame::low);
    window.addTitle("retake", {0, -70}, textWidth, 50);
    // The text key ends in the type's number, so a type numbered 2 shows "retake_type2". A new
    // retake type needs a translation under its own key.
    window.addMessage("retake_type" + toText(number(type)), 25);
    return window;
}

TableWindow& showThirdRetakeNotice(View& layer, Team receiver) {
    TableWindow& window = openWindow(layer, noticeDarkness, TableWindow::Frame::low);
    window.addTitle("retake3rd", {0, -28}, textWidth, 40);
    window.addLabel({.key = receiver == Team::one ? "pair_to_you" : "pair_to_them",
                     .at = {0, 26},
                     .size = 40,
                     .font = PTSERIF,
                     .maxWidth = textWidth});
    return window;
}

TableWindow& showLoadingScreen(View& layer) {
    auto& window = layer.add<TableWindow>(layer.game, 1);
    window.addTitle("loading_wait1", {0, -50}, 900, 44);
    window.addPicture({.image = "images/premium-masti", .size = Vec2{303, 64}, .scale = 0.7f});
    window.addLabel({.key = "loading_wait2", .at = {0, 50}, .size = 34, .font = PTSERIF, .maxWidth = 900});
    return window;
}

}  // namespace brambek::table
