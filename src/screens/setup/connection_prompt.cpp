/*
 * Shows a waiting text and lets a single event decide how the box ends. Success removes the box
 * and moves the stage to the lobby; failure swaps the text in place and closes the box once
 * `failureTime` has passed. The box adds no button of its own.
 */
#include "screens/setup/connection_prompt.h"

#include "shell/account_events.h"
#include "shell/event_dispatcher.h"
#include "toolkit/dialog.h"
#include "toolkit/rich_text.h"

namespace brambek::setup {
namespace {

constexpr int failureTime = 2000;

class ConnectionPrompt : public Dialog {
public:
    explicit ConnectionPrompt(Game& game) : Dialog(game) {
        addPicture({.image = "images/small-popup-486x248-stretched"});
        RichText& message =
            addRichText({.key = "checking_online_connection", .width = 600, .size = 28, .maxHeight = 160});

        // `message` is captured by reference because the failure branch rewrites the same text
        // instead of adding a second one.
        game.eventDispatcher.on<CheckConnectionResult>(*this, [this, &game, &message](CheckConnectionResult check) {
            if (check.result) {
                remove();
                game.stage.scenes.gotoScene("lobby");
            } else {
                message.setKey("connection_failed");
                after(failureTime, [this] { close(); });
            }
        });
    }
};

}  // namespace

void checkingOnlineConnection(Game& game) {
    openDialog<ConnectionPrompt>(game);
}

}  // namespace brambek::setup
