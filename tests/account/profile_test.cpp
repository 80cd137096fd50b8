#include <gmock/gmock.h>

#include "platform/bitmap.h"
#include "screens/common/lobby_events.h"
#include "shell/event_dispatcher.h"
#include "tests/account/account_games.h"

namespace brambek {
namespace {

// Returns a copy of the account as the server has it now, so call it again after each change. The
// account must exist.
standin::Account stored(AccountGames& games) {
    return *games.standin().accounts.find(games.player().userID);
}

TEST(Profile, RenamesWithUpToThirtyLettersAndKeepsTheNameWhenNoneIsTyped) {
    AccountGames games;
    games.openProfile();
    const std::string thirty = "абвгдеёжзийклмнопрстуфхцчшщъыь";
    games.press("nickname-edit");
    // With thirty letters in place the next one is refused, so backspace removes the thirtieth,
    // one more letter takes its place and the last is refused again. Had the first extra letter
    // been accepted, backspace would have removed that one.
    games.run("type " + thirty + "\ntype э\nbackspace\ntype я\ntype ю\nenter\nwait 100");
    // These Cyrillic letters take two bytes each in UTF-8, so cutting two bytes drops one letter.
    const std::string name = thirty.substr(0, thirty.size() - 2) + "я";
    EXPECT_EQ(stored(games).name, name);

    games.press("nickname-edit");
    games.step("enter");
    EXPECT_TRUE(games.sees("text " + name));
    EXPECT_EQ(games.player().playerName, name);
    // Still one request: confirming an empty field sent nothing.
    EXPECT_EQ(games.sent("setCustomName").size(), 1);

    games.press("nickname-edit");
    games.run("type Ivan");
    // Closing the window saves the typed name too, without enter.
    games.step("tap image friends/close");
    EXPECT_EQ(stored(games).name, "Ivan");
}

TEST(Profile, SaysWhyAnActionIsNotAllowed) {
    AccountGames games;
    games.openProfile();
    const struct {
        std::string restriction, button, message;
    } cases[] = {
        {"is_banned", "profile-btn-nickname-edit", "your_account_has_been_banned"},
        {"is_banned", "profile-btn-avatar", "your_account_has_been_banned"},
        {"change_nick_disabled", "profile-btn-nickname-edit", "nick_changing_is_disabled_for_your_account"},
        {"change_photo_disabled", "profile-btn-avatar", "photo_changing_is_disabled_for_your_account"},
        {"is_banned", "nickname-color", "elite_account_to_change_nickname_color"},
    };
    for (const auto& [restriction, button, message] : cases) {
        // Restrictions are not cleared between rows, so the later ones also show which message
        // wins while the ban is still set.
        games.settings().setSetting(restriction, 1);
        games.step("tap image " + button);
        EXPECT_TRUE(games.sees("key " + message)) << message;
        games.step("tap key OK");
    }
    games.press("visible");
    EXPECT_FALSE(games.sees("key your_account"));
    EXPECT_TRUE(games.sees("image premium2/"));
}

TEST(Profile, UploadsAPictureAsJpegAndRefusesAnyOtherFile) {
    AccountGames games;
    games.openProfile();
    const auto avatars = [&] { return games.standin().store.number("SELECT count(*) FROM avatars"); };

    games.client().device.photo = "not a picture";
    games.press("avatar");
    EXPECT_TRUE(games.sees("key file_is_not_a_picture"));
    EXPECT_EQ(avatars(), 0);
    games.step("tap key OK");

    // A PNG shows that a picture need not be a JPEG to be accepted.
    games.client().device.photo = encodePng(Bitmap(40, 40, {200, 30, 30, 255}));
    games.press("avatar");
    EXPECT_EQ(avatars(), 1);
    EXPECT_FALSE(games.sees("image def-ava"));

    games.step("tap image player-delete-btn");
    EXPECT_EQ(avatars(), 0);
    EXPECT_TRUE(games.sees("image def-ava"));
}

TEST(Profile, StoresAChosenCountryAndKeepsThePickerOpen) {
    AccountGames games;
    games.settings().setSetting("selected_country", "Unknown");
    games.openProfile();
    games.step("tap text Unknown");
    EXPECT_FALSE(games.sees("image galko"));
    games.step("tap image flags/AL");
    EXPECT_TRUE(games.sees("image galko"));
    EXPECT_TRUE(games.sees("text Albania"));
    EXPECT_EQ(stored(games).country, "AL");
}

TEST(Profile, ShowsTheServersStatisticsAndResetsThemOnlyWhenConfirmed) {
    AccountGames games;
    games.changeAccount("wins = 3, loses = 1, draws = 2");
    // Differs from the server's count, so the percentage below shows which one is used.
    games.settings().setSetting("wins", 1);
    games.openProfile();
    games.press("delete");
    games.step("tap key cancel");
    // A draw counts as half a win: 3 + 2 / 2 = 4 points from 6 games is 66.6, shown without its
    // fraction.
    EXPECT_TRUE(games.sees("text 66%"));

    games.press("delete");
    games.step("tap key OK");
    EXPECT_EQ(stored(games).wins, 0);
    EXPECT_EQ(games.settings().getNumber("wins"), 0);
    EXPECT_TRUE(games.sees("key your_account"));
    // With no games left there is no percentage to show.
    EXPECT_FALSE(games.sees("text %"));
}

TEST(Profile, RemembersInvisibilityAndGivesTheLobbyBackOnce) {
    AccountGames games;
    games.changeAccount("premium_type = 1, premium_until = 9000000000");
    games.openProfile();
    games.press("visible");
    games.press("settings");
    EXPECT_TRUE(games.sees("key account_settings"));
    games.press("avatar");
    EXPECT_TRUE(games.sees("image profile-btn-invisible"));

    const Scope owner;
    int searches = 0;
    // Counting starts with the profile already open, so searches made earlier do not count.
    games.game().eventDispatcher.on<FindGames>(owner, [&] { ++searches; });
    // The close button is tapped twice in quick succession, yet the lobby may start its search
    // just once.
    games.run("tap image friends/close\nwait 280\ntap image friends/close\nwait 1000");
    EXPECT_EQ(searches, 1);
    EXPECT_THAT(games.problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace brambek
