/*
 * Checks what is reported about play by reading back the log that the analytics write. Tests raise
 * events by name or show videos, then compare the whole list in order, so an extra event fails as
 * surely as a missing one. Counters are set just short of a milestone, so that one more step
 * reaches it.
 */
#include "shell/analytics.h"
#include "base/strings.h"
#include "services/ad_policy.h"
#include "services/appmetrica.h"
#include "tests/outreach/outreach_game.h"

namespace brambek {
namespace {

using testing::ElementsAre;

/// The events in the log, without their times.
std::vector<std::string> reported(const Games& games) {
    std::vector<std::string> events;
    for (const std::string& line :
         split(games.client().files.read(analyticsLogName, Folder::caches).value_or(""), "\n")) {
        // The time holds no space, so cutting at the first one removes just that. Skipping empty
        // lines also lets a missing log come out as no events.
        if (!line.empty() && !contains(line, " activate ")) events.push_back(line.substr(line.find(' ') + 1));
    }
    return events;
}

TEST(Analytics, ANewPlayersFirstAndTenthGamesAreReported) {
    OutreachGame games;
    games.restart();
    games.run("scene game \n scene menu \n scene game \n scene menu");
    games.game().analytics.logEvent("youWin");
    // With 9 already counted, the loss is the tenth game.
    games.settings().setSetting("am_games_played", 9);
    games.game().analytics.logEvent("youLose");
    games.game().analytics.logEvent("level_end");
    EXPECT_THAT(reported(games),
                ElementsAre("appmetrica first_game_start", "appmetrica game_finished result=win cohort=new",
                            "appmetrica first_game", "appmetrica game_finished result=lose cohort=new",
                            "appmetrica games_10 cohort=new", "appmetrica game_finished result=offline cohort=new"));
}

TEST(Analytics, APlayerOfAnOlderVersionHasMilestonesButNoFirstGame) {
    OutreachGame games;
    // Without these rows the next start puts the player in the legacy cohort.
    games.run(R"(sql "DELETE FROM settings WHERE name LIKE 'appmetrica%'")");
    games.restart();
    for (const char* name : {"level_start", "youWin", "rewarded_shown", "rewarded_shown10a"}) {
        games.game().analytics.logEvent(name);
    }
    // The first video makes 150 videos and 5 ads, and both are reported; the second makes 151 and
    // 6, which are not.
    games.run("setting am_ads_shown 4 \n setting rewarded_shown_total 149");
    for (int video = 0; video < 2; ++video) {
        showVideoForBalance(games.game(), 1, 0);
        games.wait(4000);
    }
    EXPECT_THAT(reported(games),
                ElementsAre("appmetrica game_finished result=win cohort=legacy", "firebase rewarded_shown150 value=150",
                            "appmetrica rewarded_shown150 cohort=legacy value=150", "appmetrica ads_5 cohort=legacy"));
}

TEST(Analytics, WithoutAKeyNothingIsCountedOrReported) {
    OutreachGame games({.standin = true, .config = {.platform = Phone::ios}});
    games.run("setting rewarded_shown_total 9");
    games.game().analytics.logEvent("youWin");
    showVideoForBalance(games.game(), 1, 0);
    games.wait(4000);
    EXPECT_THAT(reported(games), testing::IsEmpty());
    // The counter is absent rather than zero, while the game's own total still moves from 9 to 10.
    EXPECT_EQ(games.settings().getSetting("am_ads_shown"), std::nullopt);
    EXPECT_EQ(games.settings().getInt("rewarded_shown_total"), 10);
}

TEST(LocalLog, KeepsOneFullFileBesideTheOneItWritesTo) {
    const Games games;
    const LocalLog log(games.game().platform, "test.log");
    // Each letter fills a file, so writing b moves a to the old file, and the next line moves b
    // over it.
    for (const char letter : {'a', 'b'}) log.write(std::string(LocalLog::maxBytes, letter));
    log.write("two\nlines");
    const Files& files = games.client().files;
    // The line break becomes a space, which keeps one entry to a line, as the helper reported
    // needs.
    EXPECT_EQ(files.read("test.log", Folder::caches), "2025-06-02T12:00:00Z two lines\n");
    EXPECT_TRUE(files.read("test.log.old", Folder::caches)->ends_with("b\n"));
}

}  // namespace
}  // namespace brambek
