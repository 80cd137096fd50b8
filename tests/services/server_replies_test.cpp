#include "engine/stage.h"
#include "services/lobby_api.h"
#include "services/online_table_params.h"
#include "services/rewards_api.h"
#include "services/server_api.h"
#include "services/server_events.h"
#include "services/shop_api.h"
#include "services/web_payment.h"
#include "shell/account_events.h"
#include "shell/config.h"
#include "shell/levels.h"
#include "shell/translation.h"
#include "tests/services/connected_games.h"

namespace brambek {
namespace {

class ServerReplies : public ConnectedGames {
protected:
    // One full round of the status request. Nothing is reset between rounds, so a later reply in
    // the same test meets the session, player and settings left by the earlier ones.
    void status(std::string body) {
        games.answer("updateUserStatus", std::move(body));
        updateUserStatus(game);
        settle();
    }
    bool askedForDailyReward() { return !games.sent("checkDailyReward").empty(); }
};

TEST_F(ServerReplies, AStatusReplyIsAppliedAndEndsWithTheDailyReward) {
    const auto& hosts = heard<UpdateNodeAddress>();
    const auto& proxies = heard<UpdateNodeProxy>();
    const auto& badges = heard<AddProfileNotification>();
    // Numbers come both bare and as text: "80" must become port 80 and "1234" must be ranked as
    // 1234. Of node and node_t only the second is filled, and exactly one address event with
    // isLobby false is expected.
    status(R"({"node": "", "node_t": "t", "node_pro": "p", "node_por": "80", "noti": "0", "levrew": 3, "exp": "1234",
               "nick": 1, "prem_t": 5, "season": 4, "s_r_s": 3, "s_r_c": 700, "bid": 0,
               "sta": {"t": 60, "c": 5, "pn": "starter", "i": 2}})");

    ASSERT_EQ(hosts.size(), 1U);
    EXPECT_FALSE(hosts[0].isLobby);
    EXPECT_EQ(proxies.at(0).port, 80);
    EXPECT_EQ(badges.size(), 1U);
    EXPECT_EQ(game.session.levelRewards, 3);
    EXPECT_EQ(game.settings.getInt("globalRank"), showLevel(1234, true));
    EXPECT_EQ(game.settings.getText("username"), game.translation["player"]);
    EXPECT_EQ(game.settings.getInt("s_r_c"), 700);
    EXPECT_TRUE(askedForDailyReward());

    // Tells absent fields apart. Without levrew the 3 stored before falls back to 0, but without
    // sta the starter pack keeps its 60, and no second badge is raised.
    status(R"({"prem": 0})");
    EXPECT_EQ(game.player.premiumType, 3);
    EXPECT_EQ(game.session.levelRewards, 0);
    EXPECT_EQ(game.session.starterPack.timeLeft, 60);
    EXPECT_EQ(badges.size(), 1U);
    // An explicit time of 0 does end the starter pack, unlike the missing sta above.
    status(R"({"sta": {"t": 0}})");
    EXPECT_FALSE(game.session.starterPack.timeLeft);
}

TEST_F(ServerReplies, MaintenanceARunningMatchAndAGiftEachEndTheStatusReply) {
    // The using line lets the test construct a bare scene and read the params it was opened with.
    struct Table : Scene {
        using Scene::params, Scene::Scene;
    };
    // A plain scene stands under the online table's name, so the switch to that table can be
    // observed without building the table's own scene.
    game.stage.scenes.add(std::string(OnlineTableParams::scene),
                          [this] { return std::make_unique<Table>(game.stage); });
    const auto& gifts = heard<GiftReceived>();

    // Maintenance comes first: prem is not applied and bid 5 does not open a table, although both
    // are in the same reply.
    status(R"({"online": 0, "prem": 1, "bid": 5})");
    EXPECT_TRUE(games.sees("key technical_maintenance"));
    EXPECT_FALSE(game.session.serverIsOnline || game.player.isPremium);
    EXPECT_NE(game.stage.scenes.currentName(), OnlineTableParams::scene);

    // A running match comes next. The number 7 opens the table as channel "7", and the gift in the
    // same reply is not announced.
    status(R"({"bid": 7, "gift": {"i": "rose"}})");
    ASSERT_EQ(game.stage.scenes.currentName(), OnlineTableParams::scene);
    // The cast holds because the factory above makes a Table for this name, and the assertion
    // before it has stopped the test if another scene is current.
    EXPECT_EQ(static_cast<Table*>(game.stage.scenes.current())->params<OnlineTableParams>().channel, "7");
    EXPECT_TRUE(gifts.empty());

    status(R"({"gift": {"i": "rose"}})");
    EXPECT_EQ(gifts.at(0).gift.image, "rose");
    // Checked after the last of the three replies: the gift too ends the handling before the daily
    // reward is asked for.
    EXPECT_FALSE(askedForDailyReward());
}

TEST_F(ServerReplies, ADailyRewardIsShownOnlyWhenItPays) {
    const auto& shown = heard<ShowDailyReward>();
    const auto& incoming = heard<SetIncomingRewards>();
    const auto& seasonChecks = heard<CheckForNewSeason>();
    // The first reply pays 0 and must lead to the season check instead of the window. The second
    // pays 300 and must open the window, so each event is expected once over both rounds.
    for (const char* body :
         {R"({"daily_reward": 1, "reward": 0})",
          R"({"daily_reward": "1", "reward": 300, "premium_card": 30, "card_type": 3, "add_coins": 800,
                                 "m_rew": [{"d": 2, "rt": "cry"}]})"}) {
        games.answer("checkDailyReward", body);
        checkDailyReward(game);
        settle();
    }
    EXPECT_EQ(seasonChecks.size(), 1U);
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].allParams.cardType, VisualType::board);
    // The reply names a single reward, for d 2, yet the event carries six entries, so the list is
    // filled up whatever the server sends.
    EXPECT_EQ(shown[0].allParams.m_rew.size(), 6U);
    EXPECT_EQ(incoming.at(0).coins, 800);
    EXPECT_EQ(game.settings.getInt("premium_card"), 30);
}

TEST_F(ServerReplies, ACampaignIsStoredOnceAndOnlyUnderAPlainName) {
    // The order matters. "a/b" is refused for its slash and must not use up the one chance, the
    // second name is stored, and "later" is well formed but comes too late.
    for (const char* name : {"a/b", "spring_25.x-1", "later"}) {
        games.answer("getUserCampaign", Json::object({{"campaign", name}, {"network", "a b"}}).dump());
        getUserCampaign(game);
        settle();
    }
    EXPECT_EQ(game.settings.getText("ad_campaign"), "spring_25.x-1");
    // The network is judged separately: "a b" has a space, so it stays empty even though the
    // campaign beside it was stored.
    EXPECT_EQ(game.settings.getText("ad_campaign_network"), "");
}

TEST_F(ServerReplies, AGrantedVisualIsOwnedEvenWhenItsWindowHasGone) {
    // A reply of "0" is a refusal: the callback stays silent and the card is not owned.
    games.answer("getPremiumCard", "0");
    getPremiumCard(game, 30, owner, [] { FAIL(); });
    settle();
    EXPECT_FALSE(game.catalogue.owns(30));

    games.answer("getPremiumCard", "1");
    // Cancelling before the reply arrives drops only the callback. The server has granted the card
    // by then, so ownership must still be recorded.
    getPremiumCard(game, 30, owner, [] { FAIL(); }).cancel();
    settle();
    EXPECT_TRUE(game.catalogue.owns(30));
}

TEST_F(ServerReplies, TheStandinsLobbyAndRankingAreReadAsTypedValues) {
    // The pass has leading zeros that survive only if it stays text all the way. The whole struct
    // is compared below, so a field lost on the round trip would show.
    const protocol::TableOptions options{.bet = 2500, .pass = "007", .retakes = {false, true}};
    // The table is created before the lobby is asked for, so that there is one to list; a single
    // settle then completes all three requests.
    createOnlineGame(game, options, owner, [](const CreatedTable&) {});
    std::optional<TableRecords> tables;
    std::optional<Leaderboard> board;
    getLobby(game, {.isPrivate = true}, owner, [&](const auto& reply) { tables = reply; });
    getLeaderboard(game, 1, LeaderboardType::daily, owner, [&](const auto& reply) { board = reply; });
    settle();
    EXPECT_EQ(tables.value().at(0).options, options);
    EXPECT_EQ(board.value().rows.at(0).name, game.player.playerName);
    EXPECT_EQ(board->user.value().rank, "1");
}

TEST_F(ServerReplies, AShopKeepsItsSoundItemsAndKnowsABundle) {
    // The id "x" is no number, so that item is dropped and two of three remain. The unreadable
    // "many" and "zq" do not cost item 4 its place, and its code makes it a bundle. An n of 0
    // marks item 3 as new.
    games.answer("getAppearanceShopData",
                 R"({"t": 9, "it": [{"id": "x"}, {"id": 3, "p": "50", "n": 0, "itms": [24, "25"]},
                                                              {"id": 4, "app": "zq", "pre_d": "many", "code": "GO"}]})");
    std::optional<AppearanceShop> shop;
    getAppearanceShopData(game, AppearanceCategory::sets, owner, [&](const auto& reply) { shop = reply; });
    settle();
    ASSERT_EQ(shop.value().items.size(), 2U);
    EXPECT_EQ(shop->category, AppearanceCategory::sets);
    EXPECT_TRUE(shop->items[0].isNew && !shop->items[0].bundle);
    EXPECT_THAT(shop->items[0].visuals, testing::ElementsAre(24, 25));
    EXPECT_EQ(shop->items[1].bundle.value().code, "GO");
}

TEST_F(ServerReplies, AWebPaymentOpensASignedPageAndCallsOneHookOnce) {
    games.standin().webProducts["pack"] = {99, {}};
    const auto& popups = heard<OpenWebPopup>();
    // Both hooks write to one string, so the final "paid " proves which one ran, and that it ran
    // once.
    std::string calls;
    WebPayment& payment = game.webPayment;
    payment.purchasePostListenerRK = [&] { calls += "paid "; };
    payment.purchasePostListenerRKFailed = [&] { calls += "failed "; };
    // Payment takes two steps: the invoice arrives in this callback, and only paymentRequest turns
    // it into a popup.
    payment.getPurchaseData({"pack"}, owner,
                            [&](const Invoice& invoice) { payment.paymentRequest(invoice, "10 монет"); });
    settle();

    const OpenWebPopup& popup = popups.at(0);
    const std::string target = popup.url.substr(Config::standinAddress.size());
    EXPECT_EQ(games.standin().handle({.target = target}).status, 200);
    EXPECT_EQ(Form::decode(target).get("Receipt"),
              R"({"sno":"usn_income","items":[{"name":"10 монет в игре Брамбек HD","quantity":1,"sum":99,)"
              R"("payment_method":"full_payment","payment_object":"commodity","tax":"none"}]})");
    EXPECT_THAT(popup.url, testing::Not(testing::HasSubstr(game.config.merchant.password)));

    // The operands run from left to right: the game is seen suspended first, then the payment page
    // itself is allowed to load.
    EXPECT_TRUE(game.session.suspendedByAdView && popup.shouldLoad(popup.url));
    // "/failed/success" holds both words and must count as paid. The "/failed" after it is blocked
    // too but calls no hook, and the suspension is read last, once the popup is done.
    EXPECT_FALSE(popup.shouldLoad("/failed/success") || popup.shouldLoad("/failed") || game.session.suspendedByAdView);
    EXPECT_EQ(calls, "paid ");
}

TEST_F(ServerReplies, ARussianAddressCompletesTheRegionalSwitchOnce) {
    games.standin().settings.geoCountry = "Russia";
    game.session.forceRuProxy = true;
    // The second round finds the switch already made and must not send checkUser again.
    for (int i = 0; i < 2; ++i) {
        checkUserIPGeo(game);
        settle();
    }
    EXPECT_TRUE(game.session.ruIP);
    EXPECT_FALSE(game.session.russianUser);
    EXPECT_EQ(game.session.baseDomainIndex, Session::baseDomainIndexRu);
    EXPECT_EQ(games.sent("checkUser").size(), 1U);
}

}  // namespace
}  // namespace brambek
