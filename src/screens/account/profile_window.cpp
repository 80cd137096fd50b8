/*
 * Builds the player's own profile from what the device knows and then asks the server for the
 * rest. The constructor lays out the rows, and the reply to getUserOnlineInfo fills in the date,
 * the presents and the statistics. Changes made elsewhere, such as a new flag or an uploaded
 * avatar, come in as events that redraw just their own part. The account actions arrive through
 * onProfileAction, where a restriction or a ban may stop them.
 */
#include "screens/account/profile_window.h"

#include "base/numbers.h"
#include "platform/device.h"
#include "screens/account/account_window.h"
#include "screens/account/country_picker.h"
#include "screens/account/nickname.h"
#include "screens/account/online_statistics.h"
#include "screens/account/reset_confirmation.h"
#include "screens/common/lobby_events.h"
#include "screens/common/nick_color.h"
#include "screens/friends/presents_strip.h"
#include "services/profile_api.h"
#include "shell/dictionary.h"
#include "shell/event_dispatcher.h"
#include "shell/levels.h"
#include "shell/settings.h"
#include "shell/translation.h"
#include "toolkit/avatar.h"
#include "toolkit/custom_popup.h"
#include "toolkit/effects.h"
#include "toolkit/layout.h"

namespace brambek::account {
namespace {

constexpr Vec2 avatarAt{-186, -190};
constexpr Vec2 nicknameAt{-78, -254};
constexpr float rightEdge = 262;
constexpr float valueWidth = 190;
constexpr float countryLine = -202;
constexpr float dateLine = -163;
constexpr float experienceLine = -124;
constexpr float presentsTop = -98;
constexpr float statisticsTop = 72;
constexpr float statisticsScale = 0.94f;

void pickAvatar(Game& game) {
    Device& device = game.platform.device;
    // Asking for the permission ends this attempt; the player has to choose the action again to
    // pick a photo.
    if (!device.hasPhotoLibrary()) return device.requestPermission(Permission::photoLibrary);

    Files& files = game.platform.files;
    // An earlier pick is deleted first, so that its file cannot be taken for the result of this
    // one.
    files.remove(pickedPhotoName, Folder::temporary);
    // The upload does not depend on the window, which may be closed while the player chooses.
    const auto onChoice = ownedBy(game.gateway, [&game](PhotoChoice choice) {
        if (choice == PhotoChoice::unusable) return showCustomPopup(game, game.translation["file_is_not_a_picture"]);
        uploadAvatarImageToServer(game, choice == PhotoChoice::stored);
    });
    device.pickPhoto(files.path(pickedPhotoName, Folder::temporary), onChoice);
}

class ProfileWindow : public AccountWindow {
public:
    ProfileWindow(Game& game, bool fadesIn) : AccountWindow(game, {.fadesIn = fadesIn, .pulses = true}) {
        addHeading("your_account");
        addNickname();
        addAvatar();
        addCountry();
        addExperience();
        addServerFigures();
        // FindGames is dispatched from the callback of close, not at the press. Ways out that call
        // remove instead do not dispatch it.
        addCloseButton({.image = "images/friends/close", .at = corner, .scale = 1.25f, .once = true},
                       [this, &game] { close([&game] { game.eventDispatcher.dispatch(FindGames{}); }); });
    }

private:
    void onProfileAction(ProfileAction action) override {
        switch (action) {
            case ProfileAction::rename:
                if (allows("change_nick_disabled", "nick_changing_is_disabled_for_your_account")) nickname_->edit();
                break;
            case ProfileAction::avatar:
                if (allows("change_photo_disabled", "photo_changing_is_disabled_for_your_account")) pickAvatar(game);
                break;
            case ProfileAction::resetStatistics:
                // The answer may come after this window has gone, so the callback is tied to it.
                // The window is then rebuilt from nothing, which reads all figures anew.
                showResetConfirmation(game, ownedBy(*this, [this] {
                                          remove();
                                          showProfile(game);
                                      }));
                break;
        }
    }

    /// Tells the player why not.
    bool allows(std::string_view restriction, std::string_view refusal) {
        // Both the action's own restriction and a ban refuse it. When both are on, the player is
        // told about the restriction, since it is the more exact reason.
        const bool isRestricted = game.settings.isOn(restriction);
        if (!isRestricted && !game.settings.isOn("is_banned")) return true;
        showCustomPopup(game, translate(isRestricted ? refusal : "your_account_has_been_banned"));
        return false;
    }

    void addNickname() {
        nickname_ = &add<Nickname>(game);
        nickname_->moveTo(nicknameAt);
        const auto chooseColor = [this, nameAtOpening = game.settings.getText("username")] {
            // Only the elite tier may choose a color; others get the explanation instead of the
            // picker.
            if (game.player.premiumType != eliteTier) {
                return showCustomPopup(game, translate("elite_account_to_change_nickname_color"));
            }
            Dialog& picker = changeNickColor(game, nameAtOpening);
            insert(picker);
            picker.moveTo({});
        };
        // The name's origin is its left end, so the middle of the 250 wide area is moved by half
        // its width to cover the name from its start.
        addTapArea(nicknameAt + Vec2{125, 0}, {250, 40}, chooseColor);
        colorButton_ =
            &addButton({.image = "images/netplay/nickname-color", .at = {rightEdge - 22, nicknameAt.y}}, chooseColor);
    }

    void addAvatar() {
        View& place = addView(avatarAt);
        // Drawing empties the place first, so it can be repeated. The user ID stays the same when
        // the picture changes, so the cache has to be cleared after an upload or a removal; the
        // first drawing can do with what is cached.
        const auto draw = [this, &place](bool clearCache) {
            place.removeChildren();
            showUserAvatar(place, {.userID = game.player.userID, .scale = 0.92f, .clearCache = clearCache});
        };
        const auto drawAnew = [draw] { draw(true); };
        draw(false);
        game.eventDispatcher.on<AvatarUploaded>(*this, drawAnew);
        addButton({.image = "images/new_game/player-delete-btn", .at = avatarAt + Vec2{62, -62}},
                  [this, drawAnew] { removeAvatar(game, *this, drawAnew); });
    }

    void addRowLabel(LabelSpec label, float line) {
        label.at = {nicknameAt.x, line};
        label.size = 20;
        label.color = ink::muted;
        label.anchor = anchor::left;
        // This keeps the label clear of the value on its right: 262 + 78 - 190 - 6 leaves 144.
        label.maxWidth = rightEdge - nicknameAt.x - valueWidth - 6;
        addLabel(label);
        addPicture({.image = "images/friends/line",
                    .at = {(nicknameAt.x + rightEdge) / 2, line + 20},
                    .size = Vec2{rightEdge - nicknameAt.x, 2},
                    .alpha = 0.5f});
    }

    void addCountry() {
        addRowLabel({.key = "country"}, countryLine);
        View& row = addView({rightEdge, countryLine});
        drawCountry(row);
        // The listener is tied to the row that it redraws, and the row itself stays in place, so
        // the release handler below is set just once.
        game.eventDispatcher.on<UpdateFlag>(row, [this, &row] { drawCountry(row); });
        onRelease(row, [this] {
            if (colorButton_->isLocked) return;
            playClick();
            showCountryPicker(game);
        });
    }

    // Lays the row out leftwards from the right edge, so the name's width has to be known before
    // it is placed. A name 100 wide has its middle at -82 and ends at -32, which leaves 8 before
    // the flag. If the dictionary lacks the code, the code itself is shown with the unknown flag;
    // a country with an empty name also shows its code, but keeps its own flag.
    void drawCountry(View& row) {
        constexpr float flagSize = 24;
        constexpr float flagRoom = flagSize + 8;
        const std::string code = game.settings.getSetting("selected_country").value_or("Unknown");
        const Country* country = game.dictionary.country(code);
        row.removeChildren();

        // The name has a view of its own, since the pulse and the fitting both set a scale.
        View& name = row.addView();
        const Label& label = name.addLabel({.text = country && !country->name.empty() ? country->name : code,
                                            .size = 22,
                                            .maxWidth = valueWidth + 30});
        // The label may have been squeezed to its maximum width, so the scaled width is the one
        // that counts.
        const float width = label.size().x * label.xScale;
        name.x = -flagRoom - width / 2;
        View& flag = row.addView({-flagSize / 2, 0});
        flag.addPicture({.image = flagImage(country ? country->upper : "_unknown"), .size = Vec2{flagSize, flagSize}});
        // The clear rectangle spans name, gap and flag, so the row can be touched between them
        // too.
        row.newRect({-(flagRoom + width) / 2, 0}, {flagRoom + width, 50}, Color::clear());
        pulsateObject(name);
        pulsateObject(flag);
    }

    void addExperience() {
        addRowLabel({.text = "XP"}, experienceLine);
        // Without a stored rank the player counts as level 1, and the goal shown is the experience
        // for level 2.
        const int level = game.settings.getInt("globalRank", 1);
        Label& score = addLabel({.text = toText(game.player.playerScore), .size = 22, .color = ink::gold});
        Picture& arrow = addPicture({.image = "images/friends/levelup", .scale = 0.8f});
        Label& goal = addLabel({.text = " / " + toText(showExpForLevel(level + 1)), .size = 22});
        Group& row =
            createAndAlignHorizontalGroup(*this, {rightEdge, experienceLine}, {score, {arrow, 4}, goal}, Align::right);
        // The whole row is limited to 290, which keeps 50 free on the left for the XP label.
        setMaxWidth(row, rightEdge - nicknameAt.x - 50);
    }

    void addServerFigures() {
        addRowLabel({.key = "in_game_since"}, dateLine);
        Label& date = addLabel({.text = unknownValue,
                                .at = {rightEdge, dateLine},
                                .size = 22,
                                .anchor = anchor::right,
                                .maxWidth = valueWidth});
        auto& presents = add<friends::PresentsStrip>(game, game.player.userID);
        presents.y = presentsTop;
        auto& statistics = add<OnlineStatistics>(game);
        statistics.y = statisticsTop;
        statistics.setScale(statisticsScale);

        // The request is tied to the window, because the lambda holds references to the window's
        // children.
        getUserOnlineInfo(game, game.player.userID, *this, [this, &date, &presents, &statistics](const auto& info) {
            // Without an answer the placeholders stay. Below, an empty list of presents or an
            // empty date likewise leaves its part as it was built.
            if (!info) return;
            if (info->invisible) showInvisible(true);
            if (!info->presents.empty()) presents.show(info->presents, info->presentsTotal);
            statistics.show(*info);
            if (!info->registrationDate.empty()) date.setText(info->registrationDate);
        });
    }

    Nickname* nickname_ = nullptr;
    /// While it is locked it is being pressed, and a slip of the finger must not open the countries as well.
    Button* colorButton_ = nullptr;
};

}  // namespace

void showProfile(Game& game, bool fadesIn) {
    openDialog<ProfileWindow>(game, fadesIn);
}

}  // namespace brambek::account
