/*
 * Checks what the game sends to the server and what it makes of the replies. `everyRequest` pairs
 * calls of the service functions with the exact body expected; one test compares those bodies with
 * what the link recorded, another sends the same calls against malformed replies and compares
 * `storedState` before and after. The other tests cover listeners when a scene is left, error
 * statuses, the masking of a password and the creation of a table. Requests go out with the
 * frames, so a test runs a frame or settles before it looks at the link.
 */
#include <SQLiteCpp/Database.h>

#include "base/error_log_vars.h"
#include "base/strings.h"
#include "engine/stage.h"
#include "platform/clock.h"
#include "protocol/actions/startup.h"
#include "services/lobby_api.h"
#include "services/profile_api.h"
#include "services/rewards_api.h"
#include "services/server_api.h"
#include "services/shop_api.h"
#include "services/visuals.h"
#include "services/web_payment.h"
#include "shell/account_events.h"
#include "shell/config.h"
#include "tests/services/connected_games.h"

namespace brambek {
namespace {

class GatewayTest : public ConnectedGames {
protected:
    // One call and the request it must produce. The defaults fit most actions; an entry names an
    // agent or a path only where it differs.
    struct Case {
        Callback send;
        /// "$" stands for the signature over `signedText`, and "@" for the time.
        std::string body;
        // The values run together without separators, in an order that need not be that of the
        // body: for the lobby it is user 100000, opponent 9, p1 2, id 3 and p2 -1, so
        // "100000923-1". Values are signed as plain text, "[]" for instance, though the body
        // carries "%5B%5D". Where the body has no "$" this is not used.
        std::string signedText{};
        std::string agent = "Brambek";
        std::string path = "/brambek/gateway.php";
    };

    // Sets up the player and session first, because some calls take their values from there: the
    // starter pack's "id=4" and the premium type's "id=2" come from the two assignments below.
    std::vector<Case> everyRequest() {
        // Static because the callbacks run after this function has returned. They capture by
        // reference, so they may use members and statics, but no ordinary local.
        static constexpr auto ignore = [](auto&&...) {};
        const std::string global = "/global_users_gateway.php";
        game.session.starterPack.purchaseID = 4;
        game.player.premiumType = 2;
        // clang-format off
        return {
            {[&] { updateUserStatus(game); }, "action=updateUserStatus&userid=100000&ver=6.7&lang=en&format=1"},
            {[&] { getBalance(game); }, "action=getBalanceAndCrystals&userid=100000"},
            {[&] { incrementBalanceOnTheServer(game, -7); }, "action=updateBalance&userid=100000&$&bet=-7&ostime=@", "100000-7@"},
            {[&] { incrementCrystalsOnTheServer(game, 7); }, "action=updateCrystals&userid=100000&$&bet=7&ostime=@", "1000007@"},
            {[&] { incrementExpOnTheServer(game, 7); }, "action=updateExp&userid=100000&$&bet=7&ostime=@", "1000007@"},
            {[&] { updateUserExp(game, true); }, "action=getUserExp&userid=100000&app=zq"},
            {[&] { checkDailyReward(game); }, "action=checkDailyReward&userid=100000&ver=6.7&system=2"},
            {[&] { setPushNotificationID(game, "t"); }, "action=setPushNotificationID&userid=100000&onesignal_id=t&$", "100000t"},
            {[&] { sendRefererAndAIID(game, "a=b", "ad"); }, "action=setRefererAndAdID&referer=a%3Db&adid=ad&userid=100000&$", "100000ad"},
            {[&] { getUserCampaign(game); }, "action=getUserCampaign&userid=100000"},
            {[&] { addMultipleUserNotifications(game, {}); }, "action=addMultipleUserNotifications&userid=100000&notification=%5B%5D&$", "100000[]"},
            {[&] { reportUser(game, 9); }, "action=reportUser&userid=100000&id=9&$&message=", "1000009"},
            {[&] { logBaseDomain(game); }, "action=logBaseDomain&id=100000&name=http%3A%2F%2F127.0.0.1%3A18470", "", "Brambek", global},
            {[&] { getLobby(game, {}, owner, ignore); }, "action=getLobby&min=500&max=5000000&ver=6.7&userid=100000"},
            {[&] { destroyOnlineGame(game, "03"); }, "action=destroyGame&userid=100000&$&id=03", "10000003"},
            {[&] { findPlayerActiveGame(game, owner, ignore); }, "action=findPlayerActiveGame&userid=100000&$&ostime=@", "100000@"},
            {[&] { iAmOnline(game, "3"); }, "action=lastUpdateOnline&userid=100000&id=3"},
            {[&] { addOrRemoveUserToLobby(game, 9, 2, "3", SeatChange::left); }, "action=addOrRemoveUserToLobby&userid=100000&$&opponentID=9&p1=2&p2=-1&id=3", "100000923-1", "Vellit"},
            {[&] { getGameResult(game, "3", owner, ignore); }, "action=getGameResult&id=3"},
            {[&] { logGameLength(game, 61.5); }, "action=logGameLength&userid=100000&id=61.5"},
            {[&] { getLeaderboard(game, 2, LeaderboardType::seasons, owner, ignore); }, "action=getCustomLeaderBoardJSONLimit&type=seasons&page=2&userid=100000"},
            {[&] { getUserOnlineInfo(game, 9, owner, ignore); }, "&action=getUserOnlineInfo&userid=9"},
            {[&] { resetUserStats(game); }, "&action=resetUserStats&userid=100000&$", "100000"},
            {[&] { removeAvatar(game, owner, ignore); }, "action=removeAvatar&userid=100000&$&ostime=@", "100000@"},
            {[&] { updatePlayerCountry(game); }, "action=updatePlayerCountry&userid=100000&country=KZ"},
            {[&] { setCustomName(game, "a b"); }, "action=setCustomName&userid=100000&playerName=a+b&$", "100000"},
            {[&] { setUserColor(game, "00ff7f"); }, "action=setUserColor&userid=100000&color=00ff7f"},
            {[&] { game.visuals.getUserNewCard(owner, ignore); }, "action=getUserNewCard&userid=100000", "", "Brambek", global},
            {[&] { game.visuals.getUserCards(); }, "action=getUserCardsWDict&userid=100000"},
            {[&] { getShopData(game, owner, ignore); }, "action=getShopData&userid=100000&app=zq"},
            {[&] { getShopDataCrystals(game, owner, ignore); }, "action=getShopDataCrystals&userid=100000&app=zq"},
            {[&] { getAppearanceShopData(game, AppearanceCategory::tables, owner, ignore); }, "action=getAppearanceShopData&userid=100000&type=3&system=android&ver=2"},
            {[&] { purchaseFromAppearanceShop(game, 9, owner, ignore); }, "action=purchaseFromAppearanceShop&userid=100000&$&ostime=@&id=9", "100000@9"},
            {[&] { purchaseVisual(game); }, "action=purchaseVisual&userid=100000&$&ostime=@", "100000@"},
            {[&] { purchaseStarterPack(game); }, "action=purchaseStarterPack&userid=100000&id=4&$&ostime=@", "100000@4"},
            {[&] { premiumBought2(game); }, "action=premiumBought2&userid=100000&id=2&$", "1000002"},
            {[&] { getPremiumCard(game, 30, owner, ignore); }, "action=getPremiumCard&userid=100000&id=30&$", "10000030"},
            {[&] { getLevelRewards(game, owner, ignore); }, "action=getLevelRewards&userid=100000&app=zq"},
            {[&] { getLeveLootBoxRewards(game, 9, owner, ignore); }, "action=getLeveLootBoxRewards&userid=100000&id=9&$", "1000009"},
            {[&] { rewardsAccepted(game, 9, owner, ignore); }, "action=rewardsAccepted&userid=100000&id=9&$", "1000009"},
            {[&] { getPurchasesDict(game, "b", owner, ignore); }, "action=getPurchasesDict&game=b", "", "Brambek", global},
            {[&] { game.webPayment.getPurchaseData({"p"}, owner, ignore); }, "action=getPurchaseData&userid=100000&app=zq&game_name=p&message=&additional=&$", "100000pzq"},
        };
        // clang-format on
    }

    /// All that replies can store, but for the mark that the install referrer has been taken.
    std::string storedState() {
        // A connection of its own, so it reads what has been committed to the file and not what
        // the game still holds in memory.
        SQLite::Database documents(game.platform.files.path("data.db", Folder::documents));
        // Joins four tables into one text that can be compared at once. `group_concat` over no
        // rows gives NULL, which `json_array` writes as null, so a table that a bad reply has
        // emptied shows as a difference too.
        return documents.execAndGet(R"(SELECT json_array(
            (SELECT group_concat(name || value) FROM settings WHERE name <> 'adid_and_referer_received'),
            (SELECT group_concat(name || value) FROM settings_secured),
            (SELECT group_concat(id) FROM user_cards), (SELECT group_concat(id) FROM cards_dict)))");
    }

    drive::Link& link = games.client().link;
};

TEST_F(GatewayTest, EveryActionGoesOutAsTheServerExpectsIt) {
    // With all requests failing, no reply can change the balance, the session or the player
    // between two entries.
    link.intercept = [](const HttpRequest&) { return HttpResponse::failure("cut"); };
    for (const Case& expected : everyRequest()) {
        // Leaves only this entry's requests in the record, so that `front` is the call itself and
        // not a leftover of the entry before.
        link.requests.clear();
        // Read just before the call, since the body and its signature must carry the time at which
        // the call was made.
        const std::string time = std::to_string(game.platform.clock.unixSeconds());
        expected.send();
        games.world().frame();

        const std::string& device = game.player.device_id;
        // The time has to be put in before hashing, as the signature covers its digits and not the
        // "@".
        const std::string hash = enhashdid(game.config.signing, device, replaceAll(expected.signedText, "@", time));
        // "@" is replaced before "$", so the hash and device id that "$" brings in are not
        // searched for "@".
        const std::string body =
            replaceAll(replaceAll(expected.body, "@", time), "$", "hash=" + hash + "&deviceID=" + device);
        // Stops the test here, because `front` of an empty list is undefined.
        ASSERT_FALSE(link.requests.empty()) << body;
        const HttpRequest& sent = link.requests.front();
        EXPECT_EQ(sent.body, body);
        EXPECT_EQ(sent.method + " " + sent.url, "POST " + game.session.baseDomain() + expected.path) << body;
        EXPECT_EQ(sent.headers, (HttpHeaders{{"User-Agent", expected.agent + " Network Agent/1.00"},
                                             {"Content-Type", "application/x-www-form-urlencoded"},
                                             {"Accept-Language", "en-US"}}));
    }
}

TEST_F(GatewayTest, NoMalformedReplyChangesWhatIsStored) {
    // Fills the tables first. Against empty ones a reply that wipes data would go unnoticed.
    game.visuals.getUserCards();
    incrementExpOnTheServer(game, 1234);
    settle();
    const std::string before = storedState();

    // Known keys with values of the wrong kind or out of range: text for a balance, 1e40, which no
    // 64-bit integer can hold, an object for a list, and an id that climbs out of a folder.
    const std::string junk = R"({"balance":"x","crystals":1e40,"exp":[],"chat":{},"ban":"yes","season":"x","s_r_s":"",
        "sta":5,"bid":"../1","gift":3,"campaign":"a b","lobby":[1,{}],"global":[[]],"it":[null],"id":-1,"m_rew":7})";
    // From an empty body to junk inside a list. The hundred thousand opening brackets would
    // exhaust the stack of a parser that recurses without a limit.
    for (const std::string& body :
         {std::string(), std::string("<html>502</html>"), std::string("null"), std::string("[1,2]"), std::string("-3"),
          std::string("{}"), std::string(100'000, '['), junk, "[" + junk + "]"}) {
        link.intercept = [&](const HttpRequest&) { return HttpResponse{.status = 200, .body = body}; };
        // All calls go out together and get the same body, so one settle covers the round,
        // including requests that follow from the replies.
        for (const Case& request : everyRequest()) request.send();
        settle();
        EXPECT_EQ(storedState(), before) << body.substr(0, 40);
    }
    // The score also lives in memory, which `storedState` does not read, so it is checked on its
    // own.
    EXPECT_EQ(game.player.playerScore, 1234);
}

// The weights tell the listeners apart: the credit and the lobby would add 1 each, the direct call
// adds 10. A sum of 10 means that the direct call alone was heard.
TEST_F(GatewayTest, LeavingASceneDropsListenersButNotACredit) {
    int replies = 0;
    const auto count = [&](const Reply&) { ++replies; };
    incrementBalanceOnTheServer(game, 500).listen(owner, count);
    getLobby(game, {}, owner, [&](const auto&) { ++replies; });
    game.gateway.call(protocol::actions::getPortsApp).listen(owner, [&](const Reply&) { replies += 10; });

    // Comes before a frame has run since the calls, so the requests have yet to go out. The lobby
    // request is then dropped altogether, while the credit must still be sent.
    game.stage.scenes.leaving.emit("menu");
    settle();
    EXPECT_EQ(replies, 10);
    EXPECT_TRUE(games.sent("getLobby").empty());
    // The 10,000 of a new account plus the credit of 500: the credit was booked and the new
    // balance fetched, though its listener had been dropped.
    EXPECT_EQ(game.settings.getNumberSecured("balance"), 10'500);
    EXPECT_TRUE(game.gateway.networkRequestsActivePostBody().empty());
}

TEST_F(GatewayTest, AnErrorStatusStillBringsTheFollowUpAndItsBodyIsStillAReply) {
    int called = 0;
    const Callback count = [&] { ++called; };
    // Actions that refresh something are listed with their follow-up requests; those that report
    // to a callback have an empty list and are checked by `called` instead.
    const struct {
        std::string_view action;
        Callback send;
        std::vector<std::string_view> followUps;
    } cases[] = {
        {"updateBalance", [&] { incrementBalanceOnTheServer(game, 5); }, {"getBalanceAndCrystals"}},
        {"updateExp", [&] { incrementExpOnTheServer(game, 5); }, {"getUserExp"}},
        {"purchaseVisual", [&] { purchaseVisual(game); }, {"getUserCardsWDict"}},
        {"purchaseStarterPack",
         [&] { purchaseStarterPack(game, 4); },
         {"getBalanceAndCrystals", "updateUserStatus", "getUserCardsWDict"}},
        {"removeAvatar", [&] { removeAvatar(game, owner, count); }, {}},
        {"rewardsAccepted", [&] { rewardsAccepted(game, 3, owner, count); }, {}},
    };
    for (const auto& [action, send, followUps] : cases) {
        games.answer(std::string(action), "server error", 503);
        called = 0;
        // The count of follow-ups must not include those of the case before, as several cases
        // share the same ones.
        link.requests.clear();
        send();
        settle();
        for (const std::string_view followUp : followUps) EXPECT_EQ(games.sent(followUp).size(), 1U) << action;
        // Where follow-ups are listed, `count` was not passed on, so it must stay at 0. The other
        // calls must report exactly once in spite of the 503.
        EXPECT_EQ(called, followUps.empty() ? 1 : 0) << action;
    }

    // An error page is no balance, but a sound body is one whatever the status.
    const auto& refreshes = heard<UpdateBalance>();
    games.answer("getBalanceAndCrystals", "<html>502 Bad Gateway</html>", 502);
    getBalance(game);
    settle();
    EXPECT_TRUE(refreshes.empty());
    EXPECT_EQ(game.settings.getSettingSecured("balance"), "10000");

    // The fraction is cut off, and the whole part, 9000000000, is beyond 32 bits and must be kept
    // in full. Text that is no number, such as "many", is stored as 0.
    games.answer("getBalanceAndCrystals", R"({"balance": "9000000000.5", "crystals": "many"})", 500);
    getBalance(game);
    settle();
    EXPECT_EQ(refreshes.size(), 1U);
    EXPECT_EQ(game.settings.getSettingSecured("balance"), "9000000000");
    EXPECT_EQ(game.settings.getSettingSecured("crystals"), "0");
}

// Purchases and the payment page want the request taken; a credit is sent again only when the server failed.
TEST(ReplyTest, AStatusIsTakenOrRefusedOrAFailure) {
    // The cases sit on the bounds: 399 is still accepted, 400 and 499 are decided but not
    // accepted, 500 is neither. The body has no say: "1" comes with 200, 400 and 500, and the
    // results follow the status.
    const struct {
        Reply reply;
        bool accepted;
        bool decided;
    } cases[] = {
        // clang-format off
        {{.isError = true}, false, false},
        {{.status = 200, .body = "1"}, true, true},
        {{.status = 399}, true, true},
        {{.status = 400, .body = "1"}, false, true},
        {{.status = 499}, false, true},
        {{.status = 500, .body = "1"}, false, false},
        {{.status = 503}, false, false},
        // clang-format on
    };
    for (const auto& [reply, accepted, decided] : cases) {
        EXPECT_EQ(reply.accepted(), accepted) << reply.status;
        EXPECT_EQ(reply.decided(), decided) << reply.status;
    }
}

TEST_F(GatewayTest, APasswordIsSentButNeverRecorded) {
    // "userid" is named here but not passed below; the gateway fills it in from the player, hence
    // the 100000 in the body.
    constexpr protocol::Action login{"login", protocol::emailGateway, {"email", "pass", "userid"}};
    game.gateway.call(login, {{"email", "a@b"}, {"pass", "s3cret&x"}});
    // Taken before settling, while the request is still active. These are the three places that
    // keep a readable copy: the active requests, the history and the variables of the error log.
    for (const std::string& copy :
         {game.gateway.networkRequestsActivePostBody().back(), game.gateway.networkRequestsHistory().back(),
          game.errorLogVars.get("lastNetworkRequest").asText().value()}) {
        EXPECT_EQ(copy, "action=login&email=a%40b&pass=********&userid=100000");
    }
    settle();
    // The masking must touch the copies alone. The server gets the real text, whose "&" has to be
    // encoded or it would end the value early.
    EXPECT_EQ(games.sent("login").at(0).get("pass"), "s3cret&x");
}

TEST_F(GatewayTest, OnlyAPlainIdIsANewTable) {
    using enum CreatedTable::Outcome;
    // Four calls are made but three outcomes are expected, so one call ends without its listener
    // being told, and `created` may come just once.
    std::vector<CreatedTable::Outcome> outcomes;
    const auto create = [&] {
        createOnlineGame(game, {}, owner, [&](const CreatedTable& table) { outcomes.push_back(table.outcome); });
        settle();
    };
    create();
    create();
    games.answer("createGame", "<html>Bad gateway</html>");
    create();
    // Without a user id the call is settled as `noUserID`. Three requests for four calls show that
    // the server is not asked then.
    game.player.userID = 0;
    create();
    EXPECT_THAT(outcomes, testing::ElementsAre(created, alreadyAtTable, noUserID));
    EXPECT_EQ(games.sent("createGame").size(), 3U);
}

}  // namespace
}  // namespace brambek
