/*
 * Follows the requests that a returning player's game makes at its start: confirming the stored
 * id, then loading the player's record. Replies are prepared per action and simulated time is
 * moved on, after which the tests look at the requests sent, the results announced on the event
 * dispatcher and the values stored. A reply that cannot be used moves the game to the next of
 * eight addresses until the round is over. The configured addresses differ in one digit, so a
 * string of digits shows the whole path of the retries.
 */
#include "services/user_initialisation.h"

#include <gmock/gmock.h>

#include "shell/account_events.h"
#include "shell/event_dispatcher.h"
#include "shell/player.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "tests/support/games.h"

namespace brambek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A game that starts with the stored id 812, against eight addresses that differ.
struct Returning : Owner {
    static Config eightAddresses() {
        Config config;
        for (std::size_t i = 0; i < 8; ++i) config.baseDomains[i] = fmt::format("http://127.0.0.{}", i + 1);
        return config;
    }

    // The id is stored first and the game restarted, since it is the start that picks it up.
    // Replies and the listener come after the restart but before time is moved on, so the tests
    // see the results from the first one. A null argument leaves that action without a prepared
    // reply.
    Returning(const char* checkUser, const char* playerInfo) {
        games.run("setting user_id 812 \n restart");
        if (checkUser) games.answer("checkUser", checkUser);
        if (playerInfo) games.answer("getInfoAboutPlayer", playerInfo);
        game().eventDispatcher.on<CheckConnectionResult>(*this,
                                                         [this](auto& event) { results.push_back(event.result); });
    }

    Game& game() { return games.game(); }

    /// The last digit of the address of each request with this action.
    std::string addressesOf(std::string_view action) {
        std::string digits;
        for (const HttpRequest& request : games.client().link.requests) {
            if (Form::decode(request.body).get("action") == action) digits += request.url[15];
        }
        return digits;
    }

    Games games{{.config = eightAddresses()}};
    std::vector<bool> results;
};

TEST(UserInitialisation, NoUnusableReplyCostsThePlayerTheAccount) {
    // The cast gives every element of the list the same type; a bare nullptr beside string
    // literals would not compile here.
    for (const char* reply : {static_cast<const char*>(nullptr), "", "<html>", "-5", "1.5", "1e99", "{}"}) {
        Returning start(reply, "{}");
        start.games.wait(1000);
        SCOPED_TRACE(reply ? reply : "no reply");
        // One round is nine requests: all eight addresses and then the first again. Only after
        // that is a single failure announced, with the stored id kept and the index already on
        // address 2.
        EXPECT_EQ(start.addressesOf("checkUser"), "123456781");
        EXPECT_THAT(start.results, ElementsAre(false));
        EXPECT_FALSE(start.game().session.isUserIniting);
        EXPECT_EQ(start.game().settings.getSetting("user_id"), "812");
        EXPECT_EQ(start.game().settings.getSetting("base_domain_index"), "2");
    }
}

TEST(UserInitialisation, AClearedCounterBuysAnotherRound) {
    Returning start("1", "[]");
    start.games.wait(1000);
    // The second round goes on where the first one stopped. The digits split into 123456781 and
    // 234567812, nine requests each, and each round announces its own failure.
    start.game().userInit.initGetUserData(true);
    start.games.wait(1000);
    EXPECT_EQ(start.addressesOf("getInfoAboutPlayer"), "123456781234567812");
    EXPECT_THAT(start.results, ElementsAre(false, false));
}

TEST(UserInitialisation, TheServerMayNameAnotherId) {
    Returning start("955", "{}");
    start.games.wait(1000);
    EXPECT_THAT(start.results, ElementsAre(true, true));
    EXPECT_EQ(start.game().settings.getSetting("user_id"), "955");
    // Even the first request for the record carries 955, so the new id has to be taken over before
    // that request is built.
    EXPECT_EQ(start.games.sent("getInfoAboutPlayer").at(0).encode(),
              "action=getInfoAboutPlayer&userid=955&country=KZ&ver=6.7&system=2");
}

TEST(UserInitialisation, AnUnknownIdIsReplacedWithoutAChangeOfAddress) {
    Returning start("0", "{}");
    start.games.answer("getNewID", "900", 500);
    start.games.wait(1000);
    EXPECT_THAT(start.results, ElementsAre(true));
    // The answer 0 is a usable reply, not a failure, so the new id is requested from address 1 as
    // well, and only once.
    EXPECT_EQ(start.addressesOf("getNewID"), "1");
    EXPECT_EQ(start.game().player.userID, 900);
}

TEST(UserInitialisation, AppliesThePlayerInfo) {
    // The record mixes numbers, numeric strings and unusable values on purpose. Premium type 7 is
    // limited to 3, the object in chat_disabled is stored as 0, and the balance is too large for
    // 32 bits. The e-mail address makes the player authorised and has the current id, 812, stored
    // as email_auth_id.
    Returning start("1", R"({"em": "a@b.c", "last_ver": 2, "global_score": "14856", "balance": 5000000000,
        "crystals": "", "is_banned": "1", "name": "Banned", "drmi": 7, "premium_type": 7, "altp": "1",
        "brambek_no_ads_period": 5, "node_t": "relay", "chat_disabled": {"odd": []}})");
    std::vector<std::pair<std::string, bool>> relays;
    start.game().eventDispatcher.on<UpdateNodeAddress>(start,
                                                       [&](auto& e) { relays.emplace_back(e.value, e.isLobby); });
    // Crystals are set before time moves on, so the record with its empty crystals text arrives
    // later. The 3 has to survive, because an empty text must not be read as zero.
    start.games.run("setsecured crystals 3 \n wait 1000");

    const Game& game = start.game();
    for (const auto& [name, value] : {std::pair{"email_auth", "a@b.c"},
                                      {"globalRank", "106"},
                                      {"username", "Banned"},
                                      {"currentPlayerScore", "14856"},
                                      {"deal_repeats_min", "7"},
                                      {"chat_disabled", "0"}}) {
        EXPECT_EQ(game.settings.getSetting(name), value) << name;
    }
    EXPECT_EQ(game.settings.getSettingSecured("balance"), "5000000000");
    EXPECT_EQ(game.settings.getSettingSecured("crystals"), "3");
    EXPECT_EQ(game.settings.getSettingSecured("email_auth_id"), "812");
    EXPECT_TRUE(game.player.isAuthorized && game.player.isPremium && game.session.altPayment);
    EXPECT_EQ(game.player.premiumType, 3);
    EXPECT_FALSE(game.session.gameLastVersion);
    EXPECT_EQ(game.session.noAdsPeriod, 5);
    EXPECT_THAT(relays, ElementsAre(std::pair<std::string, bool>("relay", false)));
}

TEST(UserInitialisation, ARecordThatArrivesAfterALoginIsNotGivenToTheNewAccount) {
    Returning start("1", R"({"balance": 77})");
    // Holding the request for the record keeps it on its way while the id changes underneath,
    // which is the situation that a login during the start creates.
    start.games.client().link.hold = [](auto& request) {
        return request.body.find("InfoAboutPlayer") != std::string::npos;
    };
    start.games.wait(100);
    // The held request was made for 812. When it is released the player is 813, so the 77 coins
    // must be dropped and the balance stay 0.
    start.game().player.userID = 813;
    start.games.answer("checkUser", "");
    start.games.client().link.hold = {};
    start.games.wait(1000);
    EXPECT_EQ(start.game().settings.getSettingSecured("balance"), "0");
    EXPECT_THAT(start.results, SizeIs(1));
}

TEST(UserInitialisation, MovesToTheRegionalAddressOnceBothSignsAreThere) {
    for (const bool inRussia : {false, true}) {
        Returning start("1", R"({"pro": 1})");
        start.game().session.ruIP = inRussia;
        start.games.wait(1000);
        // The record alone, or the Russian address alone, is not enough to move. With both,
        // checkUser goes to address 1 and then to address 3, while the stored index remains 1.
        EXPECT_EQ(start.addressesOf("checkUser"), inRussia ? "13" : "1");
        EXPECT_EQ(start.game().settings.getSetting("base_domain_index"), "1");
    }
}

TEST(UserInitialisation, ReportsFollowTheStart) {
    Returning start("1", "{}");
    // The token and the facts are set before any simulated time passes, so the delayed reports
    // find them in place.
    auto& device = start.games.client().device;
    device.token = "0123456789";
    device.deviceFacts.advertisingId = "ad";
    device.deviceFacts.installReferrer = "a=b\nc";

    // The two waits enclose the delay: nothing is sent after 4.9 seconds and the request is there
    // after 5.1. The times in it are 1, 2 and 7 days in seconds.
    start.games.wait(4900);
    EXPECT_EQ(start.game().settings.getSetting("pushID"), "0123456789");
    EXPECT_THAT(start.games.sent("addMultipleUserNotifications"), IsEmpty());
    start.games.wait(200);
    EXPECT_EQ(start.games.sent("addMultipleUserNotifications").at(0).get("notification"),
              R"([{"pt":1,"t":86400},{"pt":1,"t":172800},{"pt":2,"t":604800}])");
    // The referrer is form encoded, so its equals sign becomes %3D and the single newline becomes
    // a carriage return and line feed, %0D%0A.
    EXPECT_THAT(start.games.client().link.requests,
                testing::Contains(testing::Field(&HttpRequest::body, testing::HasSubstr("=a%3Db%0D%0Ac"))));
}

TEST(UserInitialisation, TheStandinKnowsEachDeviceAgainAfterARestart) {
    Games games({.count = 2, .standin = true});
    games.wait(500);
    const UserID second = games.game(2).player.userID;
    EXPECT_NE(games.game(1).player.userID, second);

    // The balance of 1 is written only on the device. After the restart the server's 10000
    // replaces it, which also shows that the same account was found again.
    games.run("@2 setsecured balance 1 \n @2 restart \n wait 500");
    EXPECT_EQ(games.game(2).player.userID, second);
    EXPECT_EQ(games.game(2).settings.getSettingSecured("balance"), "10000");
}

}  // namespace
}  // namespace brambek
