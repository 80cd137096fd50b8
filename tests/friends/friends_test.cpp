/*
 * Plays two clients, ann and bob, against one server and checks friendship, chat, blocking and
 * profiles from both sides. The tests drive the screens with short scripts, then look at what a
 * player sees, which requests were sent and what the server's store holds. Some write rows
 * straight into the store to skip the steps that lead up to a case, and some replace a server
 * answer to see how the client copes.
 */
#include <set>

#include "engine/stage.h"
#include "screens/common/lobby_events.h"
#include "screens/common/option_list.h"
#include "screens/common/profile_settings.h"
#include "services/chat.h"
#include "shell/event_dispatcher.h"
#include "shell/session.h"
#include "tests/friends/two_players.h"
#include "toolkit/avatar.h"

namespace brambek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Friends : public TwoPlayers {
protected:
    // The text goes between the quotes of the script as it is, so it must not hold a double quote
    // itself.
    void say(int player, std::string_view text) {
        on(player, fmt::format("tap image images/friends/message \n type \"{}\" \n enter \n wait 500", text));
    }
    std::vector<std::string>& openedUrls(int player) { return games.client(player).device.openedUrls; }
};

TEST_F(Friends, FindEachOtherBefriendAndPart) {
    on(bob, "scene friends \n until key friends_list_is_empty");
    findOther(ann);
    press(ann, "key add_to_friends");
    EXPECT_TRUE(games.sees("key request_sent", ann));

    // Bob leaves the friends scene and enters it again before he looks for the request from Ann.
    on(bob, "scene menu \n scene friends");
    press(bob, "text Ann");
    press(bob, "key friend_request");
    press(ann, "image images/friends/back-icon");
    press(ann, "image images/friends/online");
    press(ann, "key remove_from_friends");
    EXPECT_TRUE(games.sees("key add_to_friends", ann));
    // Counts the whole table, so the friendship must be gone in both directions although only Ann
    // removed it.
    EXPECT_EQ(store().number("SELECT count(*) FROM friendships"), 0);
}

TEST_F(Friends, AMessageRaisesAnAlertWhichOpensTheChat) {
    // A friendship is stored as two rows, one for each direction.
    store().run("INSERT INTO friendships VALUES (?1, ?2), (?2, ?1)", {id(ann), id(bob)});
    on(bob, "scene friends \n until text Ann");
    openChat(ann);
    // The percent sign, the ampersand and the blanks mean something in a form body, so they show
    // whether the text is encoded on its way.
    say(ann, "100% & more");
    on(bob, "until image images/friends/exl 11000");
    press(bob, "text Ann");
    EXPECT_TRUE(games.sees("text \"100% & more\"", bob));
    EXPECT_FALSE(games.sees("image images/friends/exl", bob));

    press(bob, "image images/friends/smiles");
    press(bob, "image modules/chat/smiles");
    on(ann, "until image modules/chat/smiles 8000");
    // Ann has sent only her text; the smile that she sees came from Bob.
    EXPECT_EQ(games.sent("sendMessage", ann).size(), 1u);
}

TEST_F(Friends, EachSideDeletesFromItsOwnCopy) {
    openChat(ann);
    say(ann, "first");
    say(ann, "second");
    press(ann, "text first");
    press(ann, "key delete_message");
    EXPECT_FALSE(games.sees("text first", ann));

    press(ann, "text second");
    press(ann, "key delete_all_messages");
    // The delete button does not act at once: a tap after 9800 ms sends nothing, while one about
    // 900 ms later empties the chat.
    on(ann, "wait 9800 \n tap key delete \n wait 400");
    EXPECT_THAT(games.sent("deleteAllMessages"), IsEmpty());
    games.wait(500);
    press(ann, "key delete");
    press(ann, "image images/friends/chat-icon");
    EXPECT_FALSE(games.sees("text second", ann));

    openChat(bob);
    // Ann has deleted this message twice over, singly and with the whole chat, and Bob still has
    // it.
    EXPECT_TRUE(games.sees("text first", bob));
}

TEST_F(Friends, BlockingSilencesTheChatTheTableAndTheLobby) {
    findOther(ann);
    press(ann, "key add_to_black_list");
    openChat(bob);
    EXPECT_TRUE(games.sees("key user_added_you_to_black_list", bob));
    EXPECT_FALSE(games.sees("image images/friends/send", bob));

    // After the restart the client starts afresh, so the block has to be in force without Ann
    // doing anything again.
    on(ann, "restart \n wait 6000");
    EXPECT_TRUE(games.game(ann).chat.isIgnored(id(bob)));
    EXPECT_THAT(games.game(ann).session.blacklistedPlayers, ElementsAre(id(bob)));
}

TEST_F(Friends, HostileMarkupOpensAndFetchesNothingElse) {
    std::set<std::string> fetched;
    games.client(bob).link.intercept = [&](const HttpRequest& request) {
        if (contains(request.url, "/news/")) fetched.insert(request.url.substr(request.url.find("/news/")));
        // Returning nothing lets the request go on as usual; the hook only notes the names asked
        // for under /news/.
        return std::nullopt;
    };
    openChat(ann);
    // The first picture's name loses its dots and slashes and becomes datadb; the second has
    // nothing else in it and is not fetched. The huge size must not stop the chat from being
    // shown.
    say(ann, "[img=../../data.db|99999999999x99999999999][img=/.|1x1]");
    say(ann,
        "[url=file:///etc/passwd]a[/url][url=httpx:run]b[/url][url=http://a; rm "
        "-rf]c[/url][url=https://a.example/]d[/url]");

    openChat(bob);
    // Four taps, but only the https link reaches the device. The file link and the one with a
    // command after its address open nothing.
    for (const char* link : {"text a", "text b", "text c", "text d"}) press(bob, link);
    EXPECT_THAT(openedUrls(bob), ElementsAre("https://a.example/"));
    EXPECT_EQ(games.sent("postAction", bob).size(), 1u);
    EXPECT_THAT(fetched, ElementsAre("/news/datadb@2x.png"));
    // The hook refers to the local set, so it has to go before the set does.
    games.client(bob).link.intercept = nullptr;
}

TEST_F(Friends, TheSponsorsLinkMustBeAWebAddress) {
    // Neither link is a web address, so the tap is still reported to the server but opens nothing.
    games.answer("getBanner", R"({"id": 3, "im": "tavern-en", "io_link": "file:///bin/sh", "an_link": "market:x?"})");
    findOther(ann);
    press(ann, "image banner_tavern-en");
    EXPECT_EQ(games.sent("bannerClicked").size(), 1u);
    EXPECT_THAT(openedUrls(ann), IsEmpty());
}

TEST_F(Friends, TheNewsCanOnlyBeRead) {
    store().run("INSERT INTO friendships VALUES (?, ?)", {id(ann), id(bob)});
    on(ann, "scene friends");
    press(ann, "key admin_contact");
    press(ann, "image chat_gifts");
    for (const char* absent : {"key delete_message", "key message", "key presents", "key profile"}) {
        EXPECT_FALSE(games.sees(absent)) << absent;
    }
}

TEST_F(Friends, ALongChatDrawsOnlyWhatIsInView) {
    // The query counts from 1 to 500 and makes one message from Bob to Ann for each number.
    store().run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500)
                   INSERT INTO messages (sender, recipient, text, sent_ms) SELECT ?, ?, 'line ' || i, 0 FROM n)",
                {id(bob), id(ann)});
    on(ann, "scene friends");
    press(ann, "text Bob");
    // The chat opens at its newest message; one long turn of the wheel must then bring up the
    // oldest within 50 ms.
    EXPECT_TRUE(games.sees("text \"line 500\""));
    on(ann, "wheel text \"line 500\" 1000 \n wait 50");
    EXPECT_TRUE(games.sees("text \"line 1\""));
}

TEST_F(Friends, MalformedRepliesLeaveTheScreenStanding) {
    store().run("INSERT INTO friendships VALUES (?, ?)", {id(ann), id(bob)});
    on(ann, "scene friends");
    for (const char* body :
         {"0", "[]", "{}", "<html>", R"({"chat": [1, {"meID": "x"}, {"meID": 2, "d": "я"}], "presents": [3]})"}) {
        games.answer("getUserInfo", body);
        games.answer("getUserChat", body);
        press(ann, "text Bob");
        press(ann, "key support_contact");
        // A loader still on screen would mean that the client is waiting for a reply it has
        // already had.
        EXPECT_FALSE(games.sees("image images/loader")) << body;
    }
}

TEST_F(Friends, AnAvatarOpensTheProfileUnlessItHasGone) {
    Game& game = games.game();
    store().run("UPDATE accounts SET wins = 2, loses = 1 WHERE id = ?", {id(bob)});
    View& table = game.stage.root().add<View>(game);
    const AvatarSpec spec{.userID = id(bob), .at = {300, 300}, .isClickable = true};

    Avatar& gone = showUserAvatar(table, spec);
    game.eventDispatcher.dispatch(AvatarTapped{id(bob), gone});
    // Removed right after the tap was dispatched, so there is no avatar left by the time a profile
    // could open.
    gone.remove();
    games.wait(500);
    EXPECT_FALSE(games.sees("key player_profile"));

    showUserAvatar(table, spec);
    // 2 wins out of 3 games are 66.67%, shown without rounding up.
    on(ann, "tap at 300 300 \n until key player_profile \n until text 66%");
}

TEST_F(Friends, TheProfileOptionsLiveOnTheServer) {
    Game& game = games.game();
    Scope owner;
    bool isBadgeReset = false;
    game.eventDispatcher.on<ResetNotificationIcon>(owner, [&] { isBadgeReset = true; });
    profileSettings(game.stage.root().add<View>(game), {225, 384});
    games.wait(200);

    // Between them, the two taps must reset the badge and store the ban on the server, which is
    // read back from its own table.
    on(ann, "tap at 408 416 \n tap at 408 512 \n wait 200");
    EXPECT_TRUE(isBadgeReset);
    EXPECT_EQ(store().number("SELECT value FROM options WHERE name = 'anonymous_gifts_ban'"), 1);
}

}  // namespace
}  // namespace brambek
