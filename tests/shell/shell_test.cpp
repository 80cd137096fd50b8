/*
 * Covers the parts of the shell that can mostly be tested by calling them directly: reading the
 * configuration, level and colour lookups, the choice of language, device identity and event
 * dispatch. Most tests feed a table of inputs to one function and compare the results at the edges
 * of its ranges. Only the translation and memory warning tests start a game, the latter because
 * its outcome depends on elapsed time and on the order of suspends and resumes.
 */
#include <gmock/gmock.h>

#include "base/digest.h"
#include "shell/account_events.h"
#include "shell/config.h"
#include "shell/device_identity.h"
#include "shell/dictionary.h"
#include "shell/event_dispatcher.h"
#include "shell/levels.h"
#include "shell/session.h"
#include "shell/translation.h"
#include "tests/support/games.h"

namespace brambek {
namespace {

using testing::HasSubstr;

TEST(Config, RepeatsAShortListOfAddresses) {
    // Three addresses are repeated in order until there are eight, so the last round stops after
    // the second. The closing slash of the first is dropped, and the unknown key does no harm.
    const auto config = Config::parse(R"({"baseDomains": ["https://a/", "http://b:1", "http://c"], "other": 1})");
    ASSERT_TRUE(config) << config.error();
    EXPECT_THAT(config->baseDomains, testing::ElementsAre("https://a", "http://b:1", "http://c", "https://a",
                                                          "http://b:1", "http://c", "https://a", "http://b:1"));
}

TEST(Config, NamesTheBadKeyButNeverItsValue) {
    // Each text holds a single key, so keys()[0] is the name that the error has to mention.
    for (const char* json : {R"({"baseDomains": []})", R"({"baseDomains": ["file:///secret"]})",
                             R"({"baseDomains": "http://secret"})", R"({"signKey": ["secret"]})",
                             R"({"relayDigit": 10})", R"({"platform": "secret"})", R"({"geoAddress": "secret"})"}) {
        const std::string error = Config::parse(json).error();
        EXPECT_THAT(error, HasSubstr(Json::decode(json).keys()[0]));
        EXPECT_THAT(error, Not(HasSubstr("secret")));
    }
    EXPECT_FALSE(Config::parse("[]"));
}

TEST(Config, CompletesAnAddressThatNamesOnlyTheHost) {
    // A missing path, a bare slash and the full path must all give the same address.
    for (const std::string address : {"http://geo:81", "http://geo:81/", "http://geo:81/json/"}) {
        EXPECT_EQ(Config::parse(Json::object({{"geoAddress", address}}).dump())->geoAddress, "http://geo:81/json/");
    }
}

TEST(Levels, FollowTheThresholds) {
    // Each number is the first experience of its level, so one point less belongs to the level
    // before: 12 gives level 2 and 11 gives level 1. Without the second argument the result stops
    // at 100, with it at 700.
    for (const auto& [level, begins] : {std::pair{2, 12}, {3, 24}, {10, 200}, {100, 13333}, {700, 509739}}) {
        EXPECT_EQ(showExpForLevel(level), begins);
        EXPECT_EQ(showLevel(begins, true), level);
        EXPECT_EQ(showLevel(begins - 1, true), level - 1);
    }
    EXPECT_EQ(showExpForLevel(1), 0);
    EXPECT_EQ(showLevel(-5), 1);
    EXPECT_EQ(showLevel(10'000'000), 100);
    EXPECT_EQ(showLevel(10'000'000, true), 700);
    // Frames do not grow evenly with the level: 106 and 107 are one frame apart, and so are 445
    // and 700.
    for (const auto& [level, frame] :
         {std::pair{0, 1}, {2, 1}, {106, 53}, {107, 54}, {110, 55}, {445, 166}, {700, 167}}) {
        EXPECT_EQ(rankFrame(level), frame) << level;
    }
}

TEST(Levels, OnlyTheEliteChooseTheirNickColour) {
    // The chosen colour loses its hash sign and keeps its letter case. With type 2 the choice is
    // ignored, and a colour of five digits gives way to a fixed one.
    EXPECT_EQ(getUserNickColor(3, "#00FF7f"), "00FF7f");
    EXPECT_EQ(getUserNickColor(2, "00ff7f"), "ffd200");
    EXPECT_EQ(getUserNickColor(9, "00ff7"), "cfa5fa");
    EXPECT_EQ(getUserNickColor(-1), "f1e5d1");
}

TEST(Translation, SpeaksRussianOnlyWhereTheDeviceDoes) {
    // Names are compared whole and byte for byte. The Belarusian name counts only with the
    // invisible direction mark (U+202C) at its end, and capital RU does not count as ru.
    for (const char* name : {"ru", "ru_RU", "Русский", "українська", "Беларуская\xE2\x80\xAC"}) {
        EXPECT_EQ(chooseLanguage(name), "ru") << name;
    }
    for (const char* name : {"", "RU", "uk", "Беларуская", "Русский (Россия)"}) {
        EXPECT_EQ(chooseLanguage(name), "en") << name;
    }

    Games games({.lang = "ru", .device = {}});
    const Game& game = games.game();
    EXPECT_EQ(game.translation["pair_to_you"], "Вам пару!");
    EXPECT_EQ(game.translation.player1[0], "Вы");
    EXPECT_EQ(game.translation.country_lang, "Unknown");
    EXPECT_EQ(game.dictionary.country("KZ")->name, "Казахстан");
    EXPECT_THAT(game.dictionary.getPhrase(2), HasSubstr("%s"));
    EXPECT_EQ(game.dictionary.getAnecdote(9999), " ");
}

TEST(DeviceIdentity, DependsOnThePhone) {
    const DeviceFacts facts{.model = "DeviceXYZ", .deviceId = "abcdefgh12345xyz", .vendorId = "vendor"};
    // The key is the same in both cases; what is hashed is the device id on Android, which is also
    // the default platform here, and the vendor id on iOS.
    EXPECT_EQ(deriveDeviceID({.deviceKey = "k"}, facts), hmacMd5Hex("k", facts.deviceId));
    EXPECT_EQ(deriveDeviceID({.deviceKey = "k", .platform = Phone::ios}, facts), hmacMd5Hex("k", "vendor"));
    // The model is cut to eight characters, so DeviceXYZ loses its Z. In the second name the last
    // five characters of the id, 12c45, appear unchanged.
    EXPECT_EQ(generateBasicPlayerName(facts), "DeviceXY #131080");
    EXPECT_EQ(generateBasicPlayerName({.model = "Pad", .deviceId = "abcdefgh12c45"}), "Pad #12c45");
}

TEST(EventDispatcher, ListenersAnswerInTheEventAndDieWithTheirOwner) {
    EventDispatcher bus;
    Scope owner;
    int balanceUpdates = 0;
    bus.on<UpdateBalance>(owner, [&] { ++balanceUpdates; });
    bus.on<CheckConnectionResult>(owner, [&](CheckConnectionResult& event) {
        // The nested dispatch has to come before the reset, since the balance listener has the
        // same owner and would otherwise count nothing. The listener then removes itself while it
        // is still running, and its answer must reach the event all the same.
        bus.dispatch(UpdateBalance{});
        owner.reset();
        event.result = true;
    });
    EXPECT_TRUE(bus.dispatch(CheckConnectionResult{}).result);
    EXPECT_FALSE(bus.dispatch(CheckConnectionResult{}).result);
    EXPECT_EQ(balanceUpdates, 1);
}

TEST(MemoryWarning, ASuspendSoonAfterOneEndsTheGameOnAndroid) {
    // A suspend ends the game within 30 seconds of the latest warning, so in the third case 49
    // seconds after the first warning is still only 29 after the second. When the clock is set
    // back an hour, the elapsed time is negative and must not count as recent. An advertisement
    // excuses one suspend, which is why the second suspend in that case exits.
    const struct {
        Phone phone;
        const char* script;
        bool byAd;
        bool exits;
    } cases[] = {
        {Phone::android, "wait 29000", false, true},
        {Phone::android, "wait 31000", false, false},
        {Phone::android, "wait 20000 \n lowmemory \n wait 29000", false, true},
        {Phone::android, "skip 31 seconds", false, false},
        {Phone::android, "skip -1 hours \n wait 31000", false, false},
        {Phone::android, "", true, false},
        {Phone::android, "suspend \n resume", true, true},
        {Phone::ios, "", false, false},
    };
    for (const auto& each : cases) {
        Games games({.config = {.platform = each.phone}});
        games.game().session.suspendedByAdView = each.byAd;
        games.run(fmt::format("lowmemory \n {} \n suspend", each.script));
        EXPECT_EQ(!games.client().isRunning(), each.exits) << each.script;
    }
}

}  // namespace
}  // namespace brambek
