/*
 * Asks the player about notifications and remembers that the question was put. The entry function
 * checks the stored answer first; both buttons then end in `finish`, which stores it and closes
 * the window, and the green one passes through `allow` on the way. The setting therefore says that
 * the window was dealt with, not that permission was given.
 */
#include "screens/setup/notification_prompt.h"

#include "base/numbers.h"
#include "platform/device.h"
#include "services/user_initialisation.h"
#include "shell/config.h"
#include "shell/settings.h"
#include "toolkit/dialog.h"

namespace brambek::setup {
namespace {

constexpr std::string_view answeredSetting = "allow_notifications_request";
/// The picture has wide transparent margins around this.
constexpr Vec2 panelSize{548, 660};
constexpr int reasonCount = 4;

class NotificationPrompt : public Dialog {
public:
    explicit NotificationPrompt(Game& game) : Dialog(game) {
        // The tint belongs to the opening only: the blocker is removed when `opened` fires.
        blocker.fill = Color::hex(0x011419, 0.7f);
        opened.connect(*this, [this] { blocker.remove(); });

        // An invisible rectangle of the panel's own size stops touches there, without taking in
        // the transparent margins of the picture.
        newRect({}, panelSize, Color::clear()).blockTouches();
        addPicture({.image = "images/about/popup.png"});
        addPicture({.image = "images/premium-masti.png", .at = {0, -252}, .scale = 0.85f});
        addRichText({.key = "allow_notifications",
                     .at = {0, -168},
                     .width = 350,
                     .size = 36,
                     .font = PTSERIF,
                     .color = ink::gold,
                     .maxHeight = 96});
        addReasons(addView({0, 22}));

        const std::string sure = translate("sure") + "!";
        addButton({.image = "images/about/btn-green", .label = "sure", .text = sure, .at = {0, 226}, .silent = true},
                  [this] { allow(); });
        addCloseButton({.image = "images/about/close-btn", .at = {229, -295}}, [this] { finish(); });
    }

private:
    static void addReasons(View& panel) {
        panel.addPicture({.image = "images/about/notification-items-bg.png"});
        panel.addTitle("know_when", {0, -88}, 400, 28);
        for (int number = 1; number <= reasonCount; ++number) {
            // Lines are 42 apart and counted from 1, so the four of them lie at -38, 4, 46 and 88
            // within the panel.
            const int line = -80 + 42 * number;
            panel.addPicture({.image = "images/appearance/star1", .at = {-186, line}, .scale = 0.7f});
            // The key ends in the line's number, so raising `reasonCount` to 5 also calls for a
            // translation of `allow_notifications_item5`.
            panel.addLabel({.key = "allow_notifications_item" + toText(number),
                            .at = {-160, line},
                            .size = 24,
                            .anchor = anchor::left,
                            .maxWidth = 365});
        }
    }

    void allow() {
        Device& device = game.platform.device;
        // Outside iOS the permission is simply requested. On iOS that happens only if the device
        // has a push token, and the token is then updated as well. The outcome of the request is
        // not looked at, and the window finishes in every case.
        if (!game.config.isIOS()) {
            device.requestPermission(Permission::notifications);
        } else if (device.pushToken()) {
            device.requestPermission(Permission::notifications);
            game.userInit.updatePushToken();
        }
        finish();
    }

    void finish() {
        game.settings.setSetting(answeredSetting, 1);
        close();
    }
};

}  // namespace

void allowNotifications(Game& game) {
    if (!game.settings.isOn(answeredSetting)) openDialog<NotificationPrompt>(game);
}

}  // namespace brambek::setup
