#include "screens/common/counting_header_bar.h"
#include "screens/shop/premium_window.h"
#include "services/ad_policy.h"
#include "shell/event_dispatcher.h"
#include "tests/shop/shop_games.h"

namespace brambek {
namespace {

TEST(Shop, SellsEachFamilyOnlyWhenTheStoreSaysBought) {
    struct Family {
        std::string_view tab;
        std::string_view button;
        std::function<bool(ShopGames&)> delivered;
    };
    // The prices identify the buttons, so they must be unique on their tab. The coins expected are
    // the 10,000 that an account starts with plus the 2,000,000 bought.
    const Family families[] = {
        {shopTab::crystals, "text $3.49", [](auto& games) { return games.stored("crystals") == 700; }},
        {shopTab::coins, "text $2.99", [](auto& games) { return games.stored("balance") == 2'010'000; }},
        {shopTab::premium, "text $8.99", [](auto& games) { return games.account().premiumType == 2; }},
        {shopTab::appearance, "text $0.99", [](auto& games) { return games.owns(29); }},
    };
    ShopGames games;
    for (const Family& family : families) {
        // The successful answer has to come last. All answers share one game, and once the goods
        // are there the check for cancel or fail could not hold.
        for (const std::string_view answer : {"cancel", "fail", "buy"}) {
            games.open(family.tab);
            games.pay(family.button, answer);
            EXPECT_EQ(family.delivered(games), answer == "buy") << family.tab << ' ' << answer;
        }
    }

    EXPECT_TRUE(games.sees("text $0.99")) << "the category is reloaded only when the reveal has closed";
    games.run("gone text $0.99");
    // Exactly one row more than the built-in designs: buying 29 adds a single design, and the
    // reloading adds no others.
    EXPECT_EQ(games.run("sql 'SELECT * FROM user_cards'")["rows"].size(), standin::Designs::lastBuiltIn + 1U);
}

TEST(Shop, TakesTheWebPaymentInRussia) {
    ShopGames games;
    games.run("webpayment");
    games.open(shopTab::crystals);
    // Chooses the web page over the store, waits until the page names the pack, follows the given
    // link and returns when the page has closed.
    const auto payOnPage = [&](std::string_view link) {
        games.run("tap text $0.99 \n until key payment_web \n tap key payment_web \n until text '100 Crystals'");
        games.run(fmt::format("wait 300 \n tap text {} \n gone text 'Test payment' \n wait 500", link));
    };
    payOnPage("Cancel");
    EXPECT_EQ(games.account().crystals, 0);
    payOnPage("Pay");
    EXPECT_EQ(games.stored("crystals"), 100);

    // The store remains on offer beside the web page. Its purchase adds to the first one, giving
    // 200 crystals.
    games.run("tap text $0.99 \n until key payment_store");
    games.pay("key payment_store");
    EXPECT_EQ(games.stored("crystals"), 200);
}

TEST(Shop, DrawsFivePacksAtMostAndNoneOfAFaultyList) {
    ShopGames games;
    const std::string pack = R"({"c": 25, "d": 1, "p": "crystals100"},)";
    games.answer("getShopDataCrystals", "[" + pack + pack + pack + pack + pack + R"({"c": 777, "d": 0, "p": "all"}])");
    games.open(shopTab::crystals);
    EXPECT_TRUE(games.sees("text 13"));
    // The drag brings the end of the row into view. Without it, the sixth pack could be missing
    // merely because it lies off the screen.
    games.run("drag at 1000 400 100 400 \n wait 500");
    EXPECT_FALSE(games.sees("text 777"));

    // The first list ends with an unknown product and the second with an entry that lacks a field.
    // One such entry discards the whole list, including the good pack before it, and the loader
    // must not keep turning.
    for (const char* faulty : {R"({"c": 1, "d": 0, "p": "nothing"}])", R"({"c": 1, "p": "all"}])"}) {
        games.answer("getShopDataCrystals", "[" + pack + faulty);
        games.open(shopTab::crystals);
        EXPECT_FALSE(games.sees("image pack-crystals")) << faulty;
        EXPECT_FALSE(games.sees("image loader")) << faulty;
    }
}

TEST(Shop, RemembersTheTabThatItWasAskedFor) {
    ShopGames games;
    games.open(shopTab::appearance, "sets");
    // Going to the crystals from within the shop does not replace the remembered tab. Opening
    // without a tab therefore returns to the sets, while naming the tab without a category leads
    // to the covers.
    games.run("tap image crystal-bg \n until image pack-crystals \n tap image close-btn \n until scene lobby");
    games.open({});
    EXPECT_TRUE(games.sees("image tile-sets"));
    games.open(shopTab::appearance);
    EXPECT_TRUE(games.sees("image tile-covers"));
}

TEST(Appearance, SaysWhatIsMissingAndOtherwiseBuys) {
    ShopGames games;
    // Opens the category afresh each time, because the windows that follow a refused purchase lead
    // away from it.
    const auto tapPrice = [&](std::string_view price) {
        games.open(shopTab::appearance, "decks");
        games.run(fmt::format("tap text {} \n wait 600", price));
    };
    // With 10,000 coins the player lacks 240,000 of the price, and that difference is what the
    // window shows before it leads to the coin packs.
    tapPrice("250.000");
    games.run("until text 240.000 \n until image pack-coins \n back \n wait 600");
    tapPrice("150");
    // Once there are enough crystals, the missing premium is the next obstacle. All three refusals
    // are decided in the game, so no purchase request may have been sent.
    games.run("until image pack-crystals \n back \n wait 600 \n setsecured crystals 999");
    tapPrice("150");
    games.run("until key shop_you_need_premium \n until key subscription_types \n back \n wait 600");
    EXPECT_TRUE(games.sent("purchaseFromAppearanceShop").empty());

    // Only the device's balance is raised, so the game lets the request through and the server,
    // which still counts 10,000, refuses it. After the account is raised to 250,001, the same tap
    // succeeds and leaves 1 coin.
    games.run("setsecured balance 250000");
    tapPrice("250.000");
    EXPECT_FALSE(games.owns(24)) << "the server decides";
    games.run("serversql 'UPDATE accounts SET coins = 250001' \n tap text 250.000 \n gone text 250.000");
    EXPECT_TRUE(games.owns(24));
    EXPECT_EQ(games.stored("balance"), 1);
}

TEST(Appearance, ShowsTheMoneyPriceOfWhateverChargesMoney) {
    ShopGames games;
    // Both items name a product to be paid with money and also carry a price in another currency.
    // The money price must win, so neither 55 nor 66 may appear.
    games.answer("getAppearanceShopData", R"({"t": 2, "it": [{"id": 13, "p": 0, "c": 55, "pur": "visual1"},
                                                             {"id": 14, "p": 66, "c": 0, "pur": "visual2"}]})");
    games.open(shopTab::appearance);
    EXPECT_TRUE(games.sees("text $0.99") && games.sees("text $1.49"));
    EXPECT_FALSE(games.sees("text 55") || games.sees("text 66"));
}

TEST(Bundles, OpenFromAPromotionAndLeadToTheirGame) {
    ShopGames games;
    games.run("setting popup_item_id 201");
    games.open(shopTab::appearance, "sets");
    games.run("until image cards/4/ \n tap key bundle_copy_code \n wait 300");
    EXPECT_EQ(games.client().device.clipboardText, "FEAST");
    // Opening the bundle uses the promotion up: the setting goes back to 0, so the next visit does
    // not open it again.
    EXPECT_EQ(games.game().settings.getText("popup_item_id"), "0");
    games.run("tap key bundle_main_menu \n until scene menu");

    games.answer("getAppearanceShopData",
                 R"({"t": 4, "it": [{"id": 7, "p": 5, "c": 5, "app": "other", "al": "https://a.example/"}]})");
    games.open(shopTab::appearance, "sets");
    // The reply names another app, so the bundle offers to install it and opens the address that
    // came with the item instead of returning to the menu.
    games.run("tap key get \n until key bundle_install_game \n wait 300 \n tap key bundle_install_game \n wait 300");
    EXPECT_EQ(games.client().device.openedUrls, std::vector<std::string>{"https://a.example/"});
}

TEST(FreeCoins, PayFiveStagesAndThenLockForFourHours) {
    ShopGames games;
    games.open(shopTab::freeCoins);
    for (int stage = 1; stage <= 5; ++stage) {
        games.run("wait 3000 \n tap image -current");
        // The index moves on by one with each paid stage. The assertion stops the test at the
        // first stage that fails, since the later taps depend on it.
        ASSERT_TRUE(games.until([&] { return games.game().settings.getInt("rewarded_index") == stage + 1; }));
        // The coins are still flying.
        games.run("wait 500 \n tap image -current \n wait 3000");
    }
    EXPECT_EQ(games.stored("balance"), ShopGames::startingCoins + 39'500);
    EXPECT_EQ(games.stored("crystals"), 1);
    // The last digit is left open because the countdown goes on during the waits. Any time from
    // 03:59:50 to 03:59:59 fits.
    EXPECT_TRUE(games.sees("text 03:59:5"));
    EXPECT_FALSE(games.sees("key get"));

    // When the four hours have passed, the ladder begins again at its first step and the stored
    // waiting time is cleared.
    games.run("skip 4 hours \n until image step-first-current 2000");
    EXPECT_EQ(games.game().settings.getInt("rewarded_waiting_time"), 0);
}

TEST(FreeCoins, CountUpAndFlyOnlyForAStageThatWasTapped) {
    ShopGames games;
    games.open(shopTab::freeCoins);
    const Scope owner;
    int countUps = 0;
    games.game().eventDispatcher.on<AnimateBalance>(owner, [&] { ++countUps; });
    games.wait(3000);

    // A video that this tab did not offer still moves the ladder on.
    showVideoForBalance(games.game(), 2500, 0);
    games.run("until key test_ad \n gone key test_ad \n wait 500");
    EXPECT_EQ(countUps, 0);
    EXPECT_EQ(games.game().settings.getInt("rewarded_index"), 2);
    EXPECT_TRUE(games.sees("image step-first-completed"));

    // The earlier video completed the first step, so this tap plays the second stage and pays
    // 5,000. Together with the 2,500 from before, that makes the 7,500 expected below.
    games.run("tap image -current \n until key test_ad \n gone key test_ad \n wait 500");
    EXPECT_EQ(countUps, 1);
    games.run("wait 3000");
    EXPECT_EQ(games.game().settings.getInt("rewarded_index"), 3);
    EXPECT_EQ(games.stored("balance"), ShopGames::startingCoins + 7500);
}

TEST(PremiumWindow, SellsTheChosenPeriodAndGreysTheTierThatIsOwned) {
    ShopGames games;
    games.run("lobby \n webpayment");
    bool closed = false;
    shop::showPremiumWindow(games.game(), [&] { closed = true; });
    games.run("wait 300 \n tap key year \n tap text $199.99 \n until key payment_web \n tap key payment_web");
    games.run("until text 'Elite на год' \n wait 300 \n tap text Pay \n gone text 'Test payment' \n wait 500");
    EXPECT_EQ(games.game().player.premiumType, 3);
    // A day less than a year is demanded, which leaves room for the time that has passed since the
    // payment.
    EXPECT_GT(games.account().premiumUntil, games.standin().calendar.unixSeconds() + 364 * 86'400);

    // The same price is tapped again. Because the tier is now owned, the choice between store and
    // web page must not open.
    games.run("tap text $199.99 \n wait 600");
    EXPECT_FALSE(games.sees("key payment_web"));
    games.run("back \n gone key premium_benefits");
    EXPECT_TRUE(closed);
}

TEST(PremiumWindow, IsOfferedInTheLobbyAfterEnoughAdvertisements) {
    ShopGames games;
    // The counter alone decides what the lobby offers: 3 brings the premium window, 7 brings no
    // starter pack and 8 brings it.
    games.run("setting ads_before_premium_promo 3 \n scene lobby \n until key premium_benefits 1000 \n wait 500");
    games.run("setting ads_before_premium_promo 7 \n scene lobby \n wait 500");
    EXPECT_FALSE(games.sees("key starter_bonus"));
    games.run("setting ads_before_premium_promo 8 \n scene lobby \n until key starter_bonus 1000");
}

TEST(StarterPack, IsGrantedOnceByEitherWayOfPaying) {
    for (const bool onWeb : {false, true}) {
        ShopGames games;
        games.run("lobby \n tap image starter-pack-btn \n until key starter_bonus \n wait 300");
        // The failed payment comes first and must leave the window open, so that the player can
        // try again from the same place.
        games.pay("text $1.49", "fail");
        EXPECT_TRUE(games.sees("key starter_bonus"));
        if (onWeb) {
            games.run("webpayment \n tap text $1.49 \n until key payment_web \n tap key payment_web");
            games.run("until text Cancel \n wait 300 \n tap image btn-green");
        } else {
            games.pay("text $1.49");
        }
        // After the grant the button disappears from the lobby together with the window, so the
        // pack cannot be chosen a second time.
        games.run("gone key starter_bonus \n gone image starter-pack-btn \n wait 500");

        EXPECT_EQ(games.stored("balance"), ShopGames::startingCoins + 500'000);
        EXPECT_EQ(games.stored("crystals"), 100);
        EXPECT_EQ(games.game().player.premiumType, 1);
        // An upper limit is enough to show that the seven days were granted once, whichever way
        // was used to pay.
        EXPECT_LE(games.account().premiumUntil, games.standin().calendar.unixSeconds() + 7 * 86'400);
        EXPECT_TRUE(games.owns(40));
    }
}

}  // namespace
}  // namespace brambek
