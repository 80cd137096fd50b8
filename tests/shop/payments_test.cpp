#include "services/payments.h"

#include "base/strings.h"
#include "screens/shop/web_page.h"
#include "services/account_switch.h"
#include "services/ad_policy.h"
#include "shell/event_dispatcher.h"
#include "tests/shop/shop_games.h"

namespace brambek {
namespace {

// Returns when the sheet has closed. By then the store has its answer, but reports and credits to
// the server may still be on their way, so callers wait further before checking those.
void buy(ShopGames& games, Order order, std::string_view answer = "buy") {
    games.game().payments.purchaseGame(std::move(order));
    games.run(fmt::format("until key test_store \n tap key test_store_{} \n gone key test_store", answer));
}

TEST(Prices, LoseAZeroFractionAndNothingElse) {
    // Only a separator followed by exactly two zeros is removed. In 3,000 the comma groups
    // thousands, and a bare 00 has no separator, so both stay as they are.
    const std::pair<std::string, std::string> cases[] = {
        {"75,00 ₽", "75 ₽"},
        {"1 234,00 ₽", "1 234 ₽"},
        {"$1,000.00", "$1,000"},
        {"3,000", "3,000"},
        {"$4.99", "$4.99"},
        {"1 490 ₽", "1 490 ₽"},
        {"00", "00"},
        {"", ""},
    };
    for (const auto& [price, shown] : cases) EXPECT_EQ(withoutZeroFraction(price), shown);
}

TEST(Prices, AreTheFallbacksUntilTheStoreAnswers) {
    Games games({.device = {.country = "RU"}});
    // This is read before any simulated time has passed, so the store cannot have answered yet.
    // After 50 ms the price in the country's own currency takes over.
    EXPECT_EQ(games.game().payments.localPrice("vip30"), "8.99 USD");
    games.wait(50);
    EXPECT_EQ(games.game().payments.localPrice("vip30"), "810 ₽");
}

TEST(Payments, ReportAPurchaseOnBothPhonesAndConsumeItOnAndroidOnly) {
    for (const Phone phone : {Phone::android, Phone::ios}) {
        ShopGames games({.config = {.platform = phone}});
        // The amount differs from the number in the product's name, so the 130 stored below must
        // come from the order.
        buy(games, {.product = "crystals100", .amount = 130});
        games.wait(1100);

        EXPECT_EQ(games.stored("crystals"), 130);
        EXPECT_EQ(games.ledger()[0]["consumed"], Json(phone == Phone::android));
        // The expected body begins with an ampersand and is compared as raw text, so the field
        // order and the leading character are checked too.
        const auto& requests = games.client().link.requests;
        const auto report =
            std::ranges::find_if(requests, [](auto& sent) { return contains(sent.body, "logPurchase"); });
        ASSERT_NE(report, requests.end());
        EXPECT_TRUE(report->body.starts_with(
            "&action=logPurchase&id=100000&purchase=com.tarnwick.brambek.crystals100&receipt="));
    }
}

TEST(Payments, CallAHookOnlyForItsOwnProduct) {
    ShopGames games;
    buy(games, {.product = "vip"});
    std::string calls;

    // The cancelled order leaves a hook for gift1 that must be dropped. Otherwise the later
    // purchase of gift1, which brings no hook of its own, would add "cancelled" to the calls.
    buy(games, {.product = "gift1", .purchasePostListener = [&] { calls += "cancelled "; }}, "cancel");
    games.game().payments.purchaseGame({.product = "gift2", .purchasePostListener = [&] { calls += "gift "; }});
    // Restoring while the order for gift2 is still open must run only its own callback. The gift2
    // hook waits until that product has really been bought.
    games.game().payments.restoreGame([&] { calls += "restored "; });
    games.run("until key test_store");
    EXPECT_EQ(calls, "restored ");

    games.run("tap key test_store_buy \n gone key test_store");
    buy(games, {.product = "gift1"});
    EXPECT_EQ(calls, "restored gift ");
}

TEST(Payments, ResendACreditUnchangedUntilTheServerAnswers) {
    ShopGames games;
    // The server takes the credit, and its answer is lost.
    games.client().link.intercept = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (!contains(request.body, "updateCrystals")) return std::nullopt;
        games.standin().handle({"POST", "/brambek/gateway.php", {}, request.body});
        return HttpResponse::failure("lost");
    };
    buy(games, {.product = "crystals100", .amount = 100});
    games.wait(3000);
    // While the server has not answered, the ledger entry stays neither finished nor consumed.
    // That keeps the purchase available for another attempt after a restart.
    EXPECT_EQ(games.ledger()[0]["finished"], Json(false));
    EXPECT_EQ(games.ledger()[0]["consumed"], Json(false));

    games.client().link.intercept = {};
    games.run("skip 1 hours \n restart \n wait 1500");
    const auto credits = games.sent("updateCrystals");
    // An hour and a restart lie between the first and the last credit, yet the two must be
    // identical. That is how the server can tell a repetition, so three requests for 100 crystals
    // leave 100 and not 300.
    ASSERT_EQ(credits.size(), 3U);
    EXPECT_EQ(credits.front(), credits.back());
    EXPECT_EQ(games.account().crystals, 100);
    EXPECT_EQ(games.stored("crystals"), 100);
    EXPECT_EQ(games.ledger()[0]["consumed"], Json(true));
}

TEST(Payments, DeliverEverythingThatWasPaidForBeforeTheGameWasKilled) {
    ShopGames games;
    games.run("lobby \n link down");
    // The coin pack is bought twice so that two purchases of one product cannot be mistaken for a
    // repetition of one. The starter pack adds the other 500,000 coins, and its lower premium must
    // not replace the type 3 of elite30.
    for (const char* product : {"vadudezezur2000000", "vadudezezur2000000", "starterpack", "visual1", "elite30"}) {
        buy(games, {.product = product});
    }
    games.run("restart \n link up \n wait 5000 \n restart \n wait 3000");

    EXPECT_EQ(games.account().coins, ShopGames::startingCoins + 2 * 2'000'000 + 500'000);
    EXPECT_EQ(games.stored("balance"), games.account().coins);
    EXPECT_EQ(games.account().premiumType, 3);
    EXPECT_TRUE(games.owns(29));
    for (const Json& entry : games.ledger()) EXPECT_EQ(entry["finished"], Json(true));
}

TEST(Payments, UseTheStoredOrderForAPurchaseThatTheGameNeverHeardOf) {
    ShopGames games;
    // Neither sheet is answered, so only the orders themselves remain when the game restarts.
    games.game().payments.purchaseGame({.product = "crystals100", .amount = 130});
    games.game().payments.purchaseGame({.product = "gift1", .additional = "to Ann"});
    // The ledger is written by hand as if the store had completed both purchases. Its entries hold
    // just an id and a product, so the 130 crystals and the text for Ann can come only from the
    // stored orders.
    games.client().files.write(TestStore::ledgerFile, Folder::documents,
                               R"([{"id": "a", "product": "x.crystals100"}, {"id": "b", "product": "x.gift1"}])");
    games.run("restart");
    const Owner listener;
    std::string heard;
    // The listener is added after the restart and before time moves on, so that it is in place
    // when the purchase is delivered.
    games.game().eventDispatcher.on<UnattendedPurchase>(listener,
                                                        [&](const auto& event) { heard += event.additional; });
    games.wait(500);

    EXPECT_EQ(games.account().crystals, 130);
    EXPECT_EQ(heard, "to Ann");
}

TEST(RewardedVideos, PayOnceThoughTheServerWasOutOfReachOrItsAnswerWasLost) {
    enum class Trouble { unreachable, unreachableUntilARestart, answerLost, serverFailing };
    for (const Trouble trouble :
         {Trouble::unreachable, Trouble::unreachableUntilARestart, Trouble::answerLost, Trouble::serverFailing}) {
        SCOPED_TRACE(static_cast<int>(trouble));
        ShopGames games;
        const standin::Account before = games.account();
        if (trouble == Trouble::answerLost || trouble == Trouble::serverFailing) {
            // The server takes each credit and its answer never arrives, or it fails before taking it.
            games.client().link.intercept = [&, trouble](const HttpRequest& request) -> std::optional<HttpResponse> {
                if (!contains(request.body, "action=update")) return std::nullopt;
                if (trouble == Trouble::serverFailing) return HttpResponse{.status = 500, .body = "server error"};
                games.standin().handle({"POST", "/brambek/gateway.php", {}, request.body});
                return HttpResponse::failure("lost");
            };
        } else {
            games.run("link down");
        }
        // The advertisements start a few seconds after the game.
        games.wait(5000);
        // The first video owes 2,500 coins and a crystal, the second 40 experience and 200 coins,
        // which together make the 2,700 coins expected below.
        showVideoForBalance(games.game(), 2500, 1);
        games.run("until key test_ad \n gone key test_ad \n wait 500");
        showVideoForExp(games.game(), 40, 200);
        games.run("until key test_ad \n gone key test_ad \n wait 500");
        // Both videos have to be counted as shown before the link returns; without them the sums
        // below would say nothing about the credits.
        ASSERT_EQ(games.game().settings.getInt("rewarded_shown_total"), 2);

        // In this case the debt has to outlive the game, so it must have been stored and not
        // merely kept in memory.
        if (trouble == Trouble::unreachableUntilARestart) games.run("restart");
        games.client().link.intercept = {};
        games.run("link up \n wait 35000");
        EXPECT_EQ(games.account().coins, before.coins + 2700);
        EXPECT_EQ(games.account().crystals, before.crystals + 1);
        EXPECT_EQ(games.account().experience, before.experience + 40);
        EXPECT_EQ(games.stored("balance"), before.coins + 2700);
        EXPECT_EQ(games.stored("crystals"), before.crystals + 1);
        EXPECT_EQ(games.game().player.playerScore, before.experience + 40);

        // The number of requests is compared across one more restart, because the balance alone
        // would not reveal a credit that is sent again and ignored by the server.
        const std::size_t credits = games.sent("updateBalance").size();
        games.run("restart \n wait 3000");
        EXPECT_EQ(games.sent("updateBalance").size(), credits) << "what the server has is not sent again";
    }
}

TEST(RewardedVideos, PayTheAccountThatWatchedThoughAnotherHasLoggedInSince) {
    ShopGames games;
    const standin::Account watcher = games.account();
    const standin::Accounts& accounts = games.standin().accounts;
    const protocol::UserID other = games.standin().accounts.create("Other", games.game().player.device_id);
    const std::int64_t othersCoins = accounts.find(other)->coins;

    games.run("link down \n wait 5000");
    showVideoForBalance(games.game(), 2500, 1);
    games.run("until key test_ad \n gone key test_ad \n wait 500");
    // The switch happens while the credit is still unsent. The debt therefore has to carry the
    // watcher's id, since by the time the link is back the game belongs to the other account.
    switchAccount(games.game(), {.id = other});
    games.run("restart \n link up \n wait 35000");

    EXPECT_EQ(accounts.find(watcher.id)->coins, watcher.coins + 2500);
    EXPECT_EQ(accounts.find(watcher.id)->crystals, watcher.crystals + 1);
    EXPECT_EQ(accounts.find(other)->coins, othersCoins);
    EXPECT_EQ(games.game().player.userID, other);
    EXPECT_EQ(games.stored("balance"), othersCoins);
}

TEST(Premium, IsLoweredByAPurchaseButNotByARestoreAndRunsOut) {
    ShopGames games;
    buy(games, {.product = "elite"});
    const std::int64_t eliteEnd = games.account().premiumUntil;
    // Buying the lower tier takes effect at once in the game and on the server, although the elite
    // period is still running.
    buy(games, {.product = "premium30"});
    EXPECT_EQ(games.game().player.premiumType, 1);
    EXPECT_EQ(games.account().premiumType, 1);

    // Three days later the restart restores the elite tier, and its end must be the same as at the
    // purchase: restoring does not begin a new period. By day 8 elite has run out and premium30
    // still holds, and by day 31 nothing is left.
    games.run("skip 3 days \n restart \n wait 1500");
    EXPECT_EQ(games.game().player.premiumType, 3);
    EXPECT_EQ(games.account().premiumUntil, eliteEnd);

    games.run("skip 5 days \n restart \n wait 1500");
    EXPECT_EQ(games.game().player.premiumType, 1);
    EXPECT_EQ(games.account().premiumType, 1);

    games.run("skip 23 days \n restart \n wait 1500");
    EXPECT_FALSE(games.game().player.isPremium);
    EXPECT_EQ(games.account().premiumType, 0);
}

TEST(Premium, OfTheStarterPackIsNotDoubledWhenItsReportComesLast) {
    ShopGames games;
    games.run("lobby");
    std::string report;
    // The report is kept and answered with a failure, so that it can be delivered by hand after
    // the purchase has been dealt with. Counting the pack twice would give 14 days instead of 7;
    // the 5 seconds allow for time that passes during the test.
    games.client().link.intercept = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (!contains(request.body, "logPurchase")) return std::nullopt;
        report = request.body;
        return HttpResponse::failure("late");
    };
    buy(games, {.product = "starterpack"});
    games.standin().handle({"POST", "/global_users_gateway.php", {}, report});

    EXPECT_EQ(games.account().premiumType, 1);
    EXPECT_NEAR(games.account().premiumUntil - games.standin().calendar.unixSeconds(), 7 * 86'400, 5);
}

TEST(Restoring, FromTheMenuTellsThePlayerOnce) {
    ShopGames games;
    buy(games, {.product = "all"});
    buy(games, {.product = "vip"});
    EXPECT_TRUE(games.owns(35));

    games.run("lobby \n scene menu \n wait 1000 \n tap image about \n until key restore_purchases \n wait 300");
    // Two purchases are restored but one message is expected. After it is closed, the further wait
    // gives a second one time to appear.
    games.run("tap key restore_purchases \n until key purchases_restored \n wait 300 \n back \n wait 600");
    EXPECT_FALSE(games.sees("key purchases_restored"));
}

TEST(WebPages, KeepOnlyLinksToTheWeb) {
    // Entities are decoded and a lone ampersand is kept. Relative addresses are joined to the host
    // alone, so the slash in the page's own query must not mislead the joining. The file address,
    // the empty one and the tag cut off at the end are all passed over.
    const auto page = shop::readWebPage(R"(<h1>A &#60;b&gt; &c</h1><a href="/pay?a=1&amp;b=2">Pay</a>
        <a href="file:///etc/passwd">No</a><a href=>No</a><meta http-equiv="refresh" content="0; url=/next"><p)",
                                        "http://host:1/page?x=/y");
    EXPECT_EQ(page.heading, "A <b> &c");
    ASSERT_EQ(page.links.size(), 1U);
    EXPECT_EQ(page.links[0].url, "http://host:1/pay?a=1&b=2");
    EXPECT_EQ(page.refresh, "http://host:1/next");
}

}  // namespace
}  // namespace brambek
