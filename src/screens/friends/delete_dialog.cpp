/*
 * Asks which deletion the player wants and passes the answer to the friends API. The first
 * question offers two choices: deleting one message goes out at once, while deleting the
 * conversation leads to a second question whose button is locked until a countdown has run. Both
 * questions are built in the same child view, which is emptied in between, so the backing picture
 * and the close button stay.
 */
#include "screens/friends/delete_dialog.h"

#include "base/numbers.h"
#include "services/friends_api.h"
#include "toolkit/dialog.h"

namespace brambek::friends {
namespace {

constexpr float buttonsY = 54;
/// Seconds before the whole conversation can be deleted.
constexpr int countdown = 10;

class DeleteDialog : public Dialog {
public:
    DeleteDialog(Game& game, const ChatMessage& message, UserID friendID)
        : Dialog(game, {.fadeTime = 100}), friendID_(friendID) {
        addPicture({.image = "images/friends/small-popup-486x248.png", .scale = 1.12f});
        content_ = &addView();
        addCloseButton({.image = "images/friends/close", .at = {254, -122}}, [this] {
            stage().setKeyboardFocus(nullptr);
            close();
        });

        ask("are_you_sure_you_want_to_delete_message");
        // `message` is captured by value, because the tap comes after the constructor has returned
        // and the caller's reference may be gone by then.
        addChoice("orange", "delete_message", -102, [this, &game, message] {
            game.friendsAPI.deleteMessage(message.meID, message.text);
            close();
        });
        addChoice("red", "delete_all_messages", 102, [this] { countDown(); });
    }

private:
    // Empties the content first, buttons included, so it has to come before the buttons that
    // belong to the new question.
    void ask(std::string_view question) {
        content_->removeChildren();
        content_->addRichText({.key = question, .at = {0, -42}, .width = 450, .size = 29, .maxHeight = 100});
    }

    void addChoice(std::string_view look, std::string_view label, float across, Callback action) {
        content_->addButton({.image = "images/friends/btn-" + std::string(look),
                             .label = label,
                             .at = {across, buttonsY},
                             .fontSize = 21,
                             .labelAt = {0, -3},
                             .labelWidth = 148,
                             .once = true},
                            std::move(action));
    }

    void countDown() {
        ask("are_you_sure_you_want_to_delete_all_messages");
        Button& button = content_->addButton({.image = "images/friends/btn-red-wide",
                                              .label = "delete",
                                              .at = {0, buttonsY},
                                              .fontSize = 27,
                                              .color = Color::hex(0x5D5D5D),
                                              .labelAt = {-22, -3},
                                              .once = true},
                                             [this] {
                                                 game.friendsAPI.deleteAllMessages(friendID_);
                                                 close();
                                             });
        // Plain grey, not the darkened look of a disabled button, which leaves this red picture maroon.
        button.isLocked = true;
        button.picture->effect = Effect::greyscale();

        Label& counter = button.addLabel({.text = toText(countdown), .at = {70, -3}, .size = 27});
        // `left` is the closure's own copy and lasts from tick to tick. Starting at 10, the first
        // tick shows 9, the tenth shows 0, and the eleventh takes the number away and unlocks the
        // button.
        const auto tick = [&button, &counter, left = countdown]() mutable {
            if (left > 0) return counter.setText(toText(--left));
            counter.remove();
            button.isLocked = false;
            button.picture->effect = {};
            // The caption stood 22 to the left to make room for the number; with that gone it
            // moves to the middle.
            button.label->x = 0;
            button.label->fill = Color::hex(0xFBB189);
        };
        counter.every(1000, tick, endless, "delete_counter");
    }

    UserID friendID_;
    View* content_ = nullptr;
};

}  // namespace

void deleteMessage(Game& game, const ChatMessage& message, UserID friendID) {
    openDialog<DeleteDialog>(game, message, friendID);
}

}  // namespace brambek::friends
