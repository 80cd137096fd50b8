/*
 * Shows the steps of the e-mail login as pages that replace one another. Each body method calls
 * turnPage for an empty page and then puts its own parts on it. Where there are fields, the main
 * button sends their text through emailAuthAPI, and the reply code either marks a field or turns
 * to another page. The lambdas hold references to fields that belong to the page, so they must not
 * be called once that page has been replaced.
 */
#include "screens/account/login_pages.h"

#include "protocol/actions/login.h"
#include "screens/account/login_field.h"
#include "services/email_auth_api.h"
#include "shell/player.h"
#include "toolkit/button.h"

namespace brambek::account {
namespace {

using protocol::authAccepted;
using protocol::authRefused;

constexpr int noticeTime = 2000;

// The lines on which the pages' parts stand.
constexpr float titleLine = -196;
constexpr float firstFieldLine = -92;
constexpr float secondFieldLine = 8;
constexpr float mainButtonLine = 140;
constexpr float lowButtonLine = 262;

constexpr std::string_view buttonImage = "images/about/btn-green";

void addPageTitle(View& page, std::string_view key) {
    page.addTitle(key, {0, titleLine}, 400);
    page.addPicture({.image = "images/login/divider", .at = {0, titleLine + 36}});
}

void addBackArrow(View& page, Callback action) {
    page.addButton({.at = {-240, titleLine}, .size = Vec2{70, 70}, .icon = "images/friends/back-icon"},
                   std::move(action));
}

void addMainButton(View& page, std::string_view key, float line, Callback action) {
    page.addButton({.image = buttonImage, .label = key, .at = {0, line}, .scale = 0.9f}, std::move(action));
}

void addMinorButton(View& page, std::string_view key, Callback action) {
    // Only the picture gets the inactive effect, to make the button look secondary; its action is
    // attached as usual.
    page.addButton({.image = buttonImage, .label = key, .at = {0, lowButtonLine}, .scale = 0.65f}, std::move(action))
        .picture->effect = Effect::inactive();
}

void addCurrentEmail(View& page, float line, float badgeScale) {
    const Picture& badge = page.addPicture({.image = "images/login/at-big", .at = {0, line}, .scale = badgeScale});
    // The texts hang from the badge's lower edge, so the scale has to be counted in. A badge 100
    // high at line -80 with scale 0.8 ends at -40, which puts the caption at -10 and the address
    // at 32.
    const float below = line + badge.size().y * badgeScale / 2;
    const std::string caption = page.translate("auth_current_email") + ":";
    page.addLabel(
        {.key = "auth_current_email", .text = caption, .at = {0, below + 30}, .size = 24, .color = ink::muted});
    page.addLabel(
        {.text = page.game.player.authEmail, .at = {0, below + 72}, .size = 32, .color = ink::gold, .maxWidth = 500});
}

void addNote(View& page) {
    View& note = page.addView({0, 276});
    note.addPicture({.image = "images/friends/gift-recipient"});
    note.addPicture({.image = "images/login/info", .at = {-220, 0}, .scale = 0.65f});
    note.addRichText({.key = "auth_auth_note",
                      .at = {-172, 0},
                      .width = 425,
                      .size = 19,
                      .anchor = anchor::left,
                      .align = Align::left,
                      .maxHeight = 80});
}

}  // namespace

LoginPages::LoginPages(Game& game) : View(game) {
    showFirstPage();
}

// Every page starts here. Removing the children takes the old page with its fields, so references
// into it are dead after this call.
View& LoginPages::turnPage() {
    removeChildren();
    return addView();
}

void LoginPages::showFirstPage() {
    // The flag is read at each call, so the same call leads to a different page once the player
    // has logged in.
    game.player.isAuthorized ? bodyAuthorized() : bodySignIn();
}

void LoginPages::bodySignIn(std::string_view title) {
    View& page = turnPage();
    addPageTitle(page, title);
    auto& email = page.add<LoginField>(game, firstFieldLine);
    auto& password = page.add<LoginField>(game, secondFieldLine, "auth_password");

    // Three outcomes: accepted turns the page, refused blames the address, and any other code
    // blames the password while showing the address as good.
    const auto onReply = [this, &email, &password](int code) {
        if (code == authAccepted) {
            bodyAuthorized();
        } else if (code == authRefused) {
            email.blinkRefused();
            password.hideMarks();
        } else {
            email.blinkAccepted();
            password.blinkRefused();
        }
    };
    // The texts are read when the button is pressed, not when the page is built. The page goes
    // along with the request so that the reply is tied to it.
    addMainButton(page, "auth_log_in_alt", mainButtonLine, [this, &page, &email, &password, onReply] {
        emailAuthAPI::userLogin(game, {email.text(), password.text()}, page, onReply);
    });
    addMinorButton(page, "auth_forgot_password", [this] { bodyRemindPassword(); });
}

void LoginPages::bodyAuthorized() {
    View& page = turnPage();
    addCurrentEmail(page, -135, 1);
    // The sign-in page is reached directly here, since showFirstPage would lead an authorized
    // player straight back to this page.
    addMainButton(page, "auth_change_account", mainButtonLine, [this] { bodySignIn("auth_change_account2"); });
    addMinorButton(page, "auth_change_passwod", [this] { bodyChangePassword(); });
}

void LoginPages::bodyChangePassword() {
    View& page = turnPage();
    addPageTitle(page, "auth_password_change");
    addBackArrow(page, [this] { bodyAuthorized(); });
    addCurrentEmail(page, -80, 0.8f);
    auto& password = page.add<LoginField>(game, mainButtonLine - 6, "auth_new_password");

    // A code other than these two leaves the page as it stands. The accepted branch replaces the
    // page, so nothing after it may touch the password field.
    const auto onReply = [this, &password](int code) {
        if (code == authAccepted) bodyActionSuccessful("auth_password_changed", ReturnTo::authorized);
        if (code == authRefused) password.blinkRefused();
    };
    addMainButton(page, "auth_change", lowButtonLine, [this, &page, &password, onReply] {
        emailAuthAPI::changePassword(game, password.text(), page, onReply);
    });
}

void LoginPages::bodyRegister() {
    View& page = turnPage();
    page.addPicture({.image = "images/login/at-big", .at = {0, titleLine + 2}, .scale = 0.6f});
    auto& email = page.add<LoginField>(game, firstFieldLine);
    auto& password = page.add<LoginField>(game, secondFieldLine, "auth_password");

    // A taken address is not marked in the field: it gets a notice with the attention mark, after
    // which registration starts again with new fields.
    const auto onReply = [this, &email](int code) {
        if (code == authAccepted) bodyActionSuccessful("auth_email_linked", ReturnTo::authorized);
        if (code == authRefused) email.blinkRefused();
        if (code == protocol::authEmailTaken)
            bodyActionSuccessful("auth_email_already_used", ReturnTo::registration, true);
    };
    addMainButton(page, "auth_create", mainButtonLine, [this, &page, &email, &password, onReply] {
        emailAuthAPI::createAccount(game, {email.text(), password.text()}, page, onReply);
    });
    addNote(page);
}

void LoginPages::bodyRemindPassword() {
    View& page = turnPage();
    addPageTitle(page, "auth_forgot_password");
    // This goes through showFirstPage, not straight to the sign-in page, so an authorized player
    // gets the current login instead.
    addBackArrow(page, [this] { showFirstPage(); });
    page.addPicture({.image = "images/login/letter", .at = {0, -55}});
    auto& email = page.add<LoginField>(game, 90.0f);

    const auto onReply = [this, &email](int code) {
        if (code == authAccepted) bodyActionSuccessful("auth_pass_sent_to_email", ReturnTo::login);
        if (code == authRefused) email.blinkRefused();
    };
    addMainButton(page, "friends_send", 222,
                  [this, &page, &email, onReply] { emailAuthAPI::remindPassword(game, email.text(), page, onReply); });
}

// Despite the name it also carries bad news: with attention set, a larger exclamation picture
// replaces the tick. The notice has no button of its own and goes on by itself to the page named
// by returnToPage.
void LoginPages::bodyActionSuccessful(std::string_view titleKey, ReturnTo returnToPage, bool attention) {
    constexpr Vec2 infoAt{0, -40};
    constexpr Vec2 markAt = infoAt + Vec2{50, 40};
    View& page = turnPage();
    page.addPicture({.image = "images/login/info", .at = infoAt});
    page.addPicture(attention ? PictureSpec{.image = "images/friends/exl", .at = markAt, .scale = 2.5f}
                              : PictureSpec{.image = "images/appearance/ok", .at = markAt});
    page.addTitle(titleKey, {0, 90}, 500);
    page.addPicture({.image = "images/login/divider", .at = {0, 130}});

    // The timer is started on the page, not on the whole view, so turning to another page first,
    // for instance by a tab of the window, cancels the jump.
    page.after(noticeTime, [this, returnToPage] {
        switch (returnToPage) {
            case ReturnTo::authorized: return bodyAuthorized();
            case ReturnTo::registration: return bodyRegister();
            case ReturnTo::login: return bodySignIn();
        }
    });
}

}  // namespace brambek::account
