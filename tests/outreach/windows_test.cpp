#include "screens/outreach/rate_prompt.h"
#include "services/ad_policy.h"
#include "services/announcement.h"
#include "services/our_games.h"
#include "shell/device_texts.h"
#include "standin/bundles.h"
#include "tests/outreach/outreach_game.h"

namespace brambek {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;

TEST(RatePrompt, ReturnsTenDaysAfterARefusalAndNeverAfterASecondAnswer) {
    OutreachGame games;
    int closed = 0;
    // A failed ASSERT leaves just this lambda, not the test. Neither back nor a tap beside the
    // window may close it, or there would be no button left to tap.
    const auto decline = [&] {
        ASSERT_TRUE(canUserLeaveReview(games.game()));
        outreach::rateGameModule::show(games.game(), [&] { ++closed; });
        games.run("wait 500 \n back \n tap at 20 20 \n wait 600 \n tap key no \n gone key no \n wait 100");
    };
    decline();
    // Ten days are 240 hours: 239 are too few, and 241 bring the prompt back.
    games.run("skip 239 hours");
    EXPECT_FALSE(canUserLeaveReview(games.game()));
    games.run("skip 2 hours");
    decline();
    games.run("skip 400 days");
    EXPECT_FALSE(canUserLeaveReview(games.game()));
    EXPECT_EQ(closed, 2);
    EXPECT_THAT(games.openedUrls(), IsEmpty());
}

TEST(RatePrompt, AgreeingInTheLobbyOpensTheStoreAndSparesAnInterstitial) {
    OutreachGame games;
    games.game().session.levelRewardsRedeemed = true;
    // The tap on no follows the agreement before the prompt is gone and must change nothing: one
    // store page, one answer counted.
    games.run("scene lobby \n wait 600 \n tap key yes \n tap key no \n gone key yes \n skip 400 days");
    EXPECT_THAT(games.openedUrls(), ElementsAre(EndsWith("id=brambek")));
    EXPECT_EQ(games.settings().getInt("rated"), 2);
    EXPECT_EQ(games.settings().getInt("rated_retries"), 1);
    EXPECT_TRUE(games.game().session.skipNextAd);
    EXPECT_FALSE(canUserLeaveReview(games.game()));
}

TEST(RatePrompt, HoldsAWonTableUntilItIsAnswered) {
    OutreachGame games({.standin = false});
    games.game().session.singleGamesPlayed = 1;
    games.game().session.showRateWindowAfterWinInSinglePlayerGame = true;
    games.run("setting cards_amount 1 \n setting lucy_setting 3 \n autoplay on");
    // Autoplay may lose, so matches are repeated until one is won, 20 at most. The session counter
    // starts at 1, so match 0 is over when it reads 2.
    for (int match = 0; games.settings().getInt("wins") == 0; ++match) {
        ASSERT_LT(match, 20);
        games.run("scene game");
        const auto isOver = [&] { return games.game().session.singleGamesPlayed == match + 2; };
        ASSERT_TRUE(games.until(isOver, 3'600'000));
        games.wait(5000);
    }
    // Five seconds after the win the table is still up, since the prompt holds it; the answer lets
    // the menu follow within 2 seconds.
    EXPECT_EQ(games.game().stage.scenes.currentName(), "game");
    games.run("tap key no \n until scene menu 2000");
}

TEST(DeviceTexts, FollowTheDevicesLanguage) {
    // The two tables differ in languages and codes: Portuguese splits by country in rate but not
    // in promo, Malay is ms in one and my in the other, and Ukrainian falls back to English in
    // both.
    const struct {
        const char *language, *country, *rate, *promo;
    } cases[] = {{"de", "AT", "de", "de"},    {"uk", "UA", "en", "en"}, {"pt", "PT", "pt-PT", "pt"},
                 {"pt", "BR", "pt-BR", "pt"}, {"ms", "MY", "ms", "my"}, {"nb", "NO", "no", "no"}};
    const Games games;
    for (const auto& [language, country, rate, promo] : cases) {
        games.client().device.deviceFacts.language = language;
        games.client().device.deviceFacts.country = country;
        EXPECT_EQ(DeviceTexts(games.game(), "rate").language, rate);
        EXPECT_EQ(DeviceTexts(games.game(), "promo").language, promo);
    }
}

TEST(DeviceTexts, EveryLanguageHasItsButtonAndAFontForEveryLetter) {
    const Games games;
    const Files& files = games.client().files;
    const auto table = [&](const std::string& name) {
        return Json::decode(files.read("content/outreach/" + name + ".json", Folder::resource).value_or(""));
    };
    // A language added to a table needs its count raised here.
    for (const auto& [name, languages] : {std::pair{"rate", 24U}, {"promo", 23U}, {"announcement", 23U}}) {
        for (const Json& texts : table(name)) {
            EXPECT_EQ(texts.size(), languages);
            for (const Json& text : texts) {
                TextLayout layout;
                games.game().stage.fonts.layOut(*text.asText(), {"PTSerifBold", 20}, layout);
                // Glyph 0 is what a font gives for a character it lacks.
                for (const auto& glyph : layout.glyphs) EXPECT_NE(glyph.glyph, 0U) << *text.asText();
            }
        }
    }
    const Json promo = table("promo");
    // The languages come from the texts themselves, so a new one needs its button picture too.
    for (const std::string& language : promo["redeem"].keys()) {
        EXPECT_TRUE(files.exists("modules/redeem-codes/promocode-" + language + "@2x.png", Folder::resource));
    }
}

TEST(OurGames, ATapOpensTheGamesPageAndADragDoesNot) {
    OutreachGame games;
    EXPECT_THAT(games.lastBody("/gamelist.php"),
                MatchesRegex("app_name=Brambek&system=Android&adv_id=[^&]+&action=get_banners&rand=[0-9]+"));
    games.run("tap image our-games \n wait 800 \n drag image amber-dice 360 246 \n wait 1000");
    EXPECT_THAT(games.openedUrls(), IsEmpty());
    games.run("tap image amber-dice \n tap image installed \n wait 100");
    EXPECT_THAT(games.openedUrls(), ElementsAre(EndsWith("android/amber-dice"), EndsWith("android/brambek")));
    EXPECT_EQ(games.sent("redirect_save").at(0).get("to_app"), "2");
}

TEST(OurGames, OnlyAListThatDecodesReplacesTheCachedOne) {
    OutreachGame games;
    const auto refreshWith = [&](const std::string& reply) {
        games.serve("/gamelist.php", reply);
        games.run("tap image refresh \n wait 500");
        return games.game().ourGames.list();
    };
    games.run("tap image our-games \n wait 800");
    // Cut off in the middle, decoded but without a single field, and no JSON at all: each leaves
    // the seven cached games.
    for (const char* reply : {R"([{"id": 1, "name_en": "Cut o)", "[{}]", "<html>"}) {
        EXPECT_THAT(refreshWith(reply), SizeIs(7)) << reply;
    }
    // The entry is kept although its image path climbs out of the folder; tarnwick-square has to
    // be on the screen.
    EXPECT_THAT(refreshWith(R"([{"id": 9, "name_en": "Quoits", "image": "../../data"}])"), SizeIs(1));
    EXPECT_TRUE(games.sees("text Quoits"));
    EXPECT_TRUE(games.sees("image tarnwick-square"));
}

TEST(OurGames, WithoutAServerTheShippedListIsShown) {
    OutreachGame games({.lang = "uk"});
    games.run("tap image our-games \n wait 800 \n tap image refresh \n wait 500");
    EXPECT_TRUE(games.sees("image our-games/games/tarn-draughts"));
    EXPECT_EQ(games.game().ourGames.list().at(0).name, "Брамбек");
}

TEST(News, ComeAtEveryStartUntilTheirLinkIsFollowedExceptOnATickedDay) {
    OutreachGame games;
    const auto showAtStart = [&] {
        games.restart();
        return games.sees("key doNotShow");
    };
    EXPECT_EQ(games.lastBody("/announcements.php"), "app_name=Brambek&system=Android&lang=en&ver=1.0.0");
    EXPECT_FALSE(games.sees("key doNotShow")) << "not before the third match";

    // The notification prompt would stand over the news.
    games.run("setting wins 3 \n setting allow_notifications_request 1");
    ASSERT_TRUE(showAtStart());
    // The text and the checkbox flip the same mark, so these two taps cancel out.
    games.run("tap key doNotShow \n tap image checkbox");
    EXPECT_EQ(games.settings().getText("doNotShowAnnounces"), "0");
    games.run("tap key doNotShow");
    EXPECT_EQ(games.settings().getText("doNotShowAnnounces"), "2025-6-2");
    EXPECT_FALSE(showAtStart());

    // The mark holds for the day it names, so a day later the news is back. From there it is the
    // followed link that keeps it away from the next start.
    games.run("skip 1 days");
    ASSERT_TRUE(showAtStart());
    games.run("drag image fair 683 100 \n wait 500");
    EXPECT_THAT(games.openedUrls(), IsEmpty());
    games.run("tap image fair \n tap image announcement/images/button \n wait 400");
    EXPECT_THAT(games.openedUrls(), SizeIs(2));
    EXPECT_TRUE(games.sees("key doNotShow"));
    EXPECT_FALSE(showAtStart());
}

TEST(News, NeedAnExactPongAndSurviveMissingFields) {
    OutreachGame games;
    // The line break is enough to make this pong wrong, and no news is taken.
    games.serve("/ping.txt", "PONG\n");
    games.restart();
    EXPECT_FALSE(games.game().announcement.newAnnouncement);

    // One served body is held at a time, so this also takes back the wrong pong and the start can
    // reach the news. It shows although no wins are set, which the test above needed.
    games.serve("/announcements.php", R"({"id": 7, "title": "Hear", "image": "../x/data.db", "vip": "1"})");
    games.restart();
    EXPECT_TRUE(games.sees("text Hear"));
    EXPECT_FALSE(games.sees("image announcement/images/button"));
    EXPECT_EQ(games.game().announcement.news.image, "xdata.db");
}

// The image's name ends with the language, which is left off here.
constexpr std::string_view openCoupon = "tap image promocode- \n wait 700";
constexpr std::string_view redeem = "tap key redeem \n wait 400";

TEST(PromoCode, IsSentInCapitalsAndIsGoodOnce) {
    OutreachGame games;
    games.run(openCoupon);
    games.run(redeem);
    EXPECT_THAT(games.sent("checkCode"), IsEmpty());

    // Five characters fit, so the 8 is dropped. The first attempt fails with the link down, and
    // the typed code has to survive it for the second.
    games.run("tap text XXXXX \n type fair7 \n type 8 \n link down");
    games.run(redeem);
    games.run("link up");
    games.run(redeem);
    EXPECT_TRUE(games.sees("key promocode_redeemed"));
    EXPECT_THAT(games.lastBody("/redeem_gateway.php"),
                MatchesRegex("action=checkCode&hash=[^&]+&deviceID=[^&]+&t=[0-9]+&app=[^&]+&code=FAIR7"));

    games.run("back \n wait 700");
    games.run(openCoupon);
    games.run("tap text XXXXX \n type FAIR7");
    games.run(redeem);
    EXPECT_TRUE(games.sees("key wrong_promocode"));
    EXPECT_FALSE(games.sees("key redeem"));
    EXPECT_EQ(games.account().coins, standin::Accounts::startingCoins + 5000);
}

TEST(PromoCode, TheButtonShowsOnlyWhenTheServerAllows) {
    for (const auto& [reply, shown] : {std::pair{"0", false}, {"yes", false}, {"2", true}}) {
        // A fresh game for each reply, so that none is carried over. It has been in the menu
        // before the answer is set, so the menu is entered again.
        OutreachGame games;
        games.answer("checkAvailability", reply);
        games.run("scene menu \n wait 100");
        EXPECT_EQ(games.sees("image promocode-"), shown) << reply;
    }
}

// A day's reward paid in the lobby would upset the coin sum below, so norewards has to come before
// the scene.
constexpr std::string_view enterLobby = "setting terms_accepted 1 \n norewards \n scene lobby \n wait 500";

TEST(PromoBanner, LeadsToTheBundleWhoseCodeGivesWhatItPromises) {
    OutreachGame games({.standin = true, .width = 1664});
    games.run(enterLobby);
    games.run("tap image promo_banners/banner \n until key bundle_copy_code");
    const auto logged = games.sent("logPromoAction");
    ASSERT_THAT(logged, SizeIs(2));
    EXPECT_EQ(logged[0].get("code"), "show");
    EXPECT_EQ(logged[1].get("code"), "click");
    EXPECT_EQ(logged[1].get("scene"), "lobby");

    games.run("scene menu \n wait 100");
    games.run(openCoupon);
    games.run("tap text XXXXX \n type " + std::string(standin::ownBundle.code));
    games.run(redeem);
    EXPECT_EQ(games.account().coins, standin::Accounts::startingCoins + standin::ownBundle.coins);
    EXPECT_EQ(games.account().premiumType, 1);
}

TEST(PromoBanner, NeedsAWideScreenNoPremiumAndAWholeReply) {
    // The narrow lobby does not even ask for a banner, while the friends screen shows one at the
    // same width.
    OutreachGame narrow({.standin = true, .width = 1320});
    narrow.run(enterLobby);
    EXPECT_THAT(narrow.sent("getPromoBannerToShow"), IsEmpty());
    narrow.run("scene friends \n until image promo_banners/banner");

    OutreachGame games;
    // The coins are not a number, so the reply is dropped whole and no show is logged.
    games.answer("getPromoBannerToShow", R"({"item_id": 1, "img": "a", "coins": "many", "pre": 3})");
    games.run(enterLobby);
    EXPECT_THAT(games.sent("logPromoAction"), IsEmpty());

    games.game().player.isPremium = true;
    games.run("scene lobby \n wait 500");
    // The one request is from the visit before premium was set.
    EXPECT_THAT(games.sent("getPromoBannerToShow"), SizeIs(1));
}

}  // namespace
}  // namespace brambek
