/*
 * Puts the rewards screens into a chosen state for a script, by writing what they read or by
 * handing them made-up data. rewardCommands returns the table of names, word counts and handlers.
 * The handlers read their words by index without looking at how many there are, so they rely on
 * the counts in that table.
 */
#include "base/numbers.h"
#include "screens/rewards/experience_window.h"
#include "screens/rewards/match_results.h"
#include "shell/player.h"
#include "shell/settings.h"
#include "standin/core.h"
#include "tools/drive/command.h"
#include "tools/drive/world.h"

namespace brambek::drive {
namespace {

Answer noRewards(Call& call) {
    standin::Core* standin = call.world.standin();
    if (!standin) return Failure{"norewards needs --standin"};
    Game& game = call.client.game();
    if (!call.world.until([&] { return game.player.userID != 0; }, 10'000)) return Failure{"the game has no account"};
    standin->store.run("INSERT OR REPLACE INTO daily_rewards VALUES (?, ?, 0)",
                       {game.player.userID, standin->calendar.day()});
    game.settings.setSetting("last_season", standin->calendar.season());
    return done();
}

/// One of each kind of player: doubled, plain, with a cashback, and gone.
Answer results(Call& call) {
    if (call.words[0] != "win" && call.words[0] != "lose") return call.misuse();
    Game& game = call.client.game();
    rewards::GameData data{.won = call.words[0] == "win"};
    data.playersData = {{
        {.name = game.player.playerName, .money = 20'000, .premium = true, .level = 12},
        {.name = "Василиса Премудрая", .money = 20'000, .level = 3},
        {.name = "Baron",
         .money = 1000,
         .premium = true,
         .premiumType = 3,
         .noX2 = true,
         .level = 80,
         .cashback = true},
        {.name = "Player", .playerStatus = rewards::PlayerStatus::left},
    }};
    // The current scene is dereferenced on the next line, so it has to exist by then.
    if (!game.stage.scenes.current()) return Failure{"there is no scene yet"};
    rewards::showResult({game, *game.stage.scenes.current()}, data);
    return done();
}

// Both numbers are parsed before either is stored, so a bad word leaves the settings as they were.
// For "experience 100 250" the score before is 100 and the score after is 250.
Answer experience(Call& call) {
    const auto before = parseInt64(call.words[0]);
    const auto after = parseInt64(call.words[1]);
    if (!before || !after) return call.misuse();
    Game& game = call.client.game();
    game.settings.setSetting("currentPlayerScore", *before);
    game.settings.setSetting("playerScore", *after);
    // This call is given nothing but the game, so both scores have to be in its settings by now.
    rewards::expReceived(game);
    return done();
}

}  // namespace

std::vector<Command> rewardCommands() {
    return {
        {"norewards", "", 0, 0, noRewards, "Keeps today's reward and the season's notice from covering the lobby"},
        {"results", "win|lose", 1, 1, results, "Shows the results of a made-up online match"},
        {"experience", "BEFORE AFTER", 2, 2, experience, "Opens the experience window for that gain"},
    };
}

}  // namespace brambek::drive
