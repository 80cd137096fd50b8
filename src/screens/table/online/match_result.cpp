/*
 * Turns the end of a match into the data of the results screen, records the outcome in the
 * settings, and leads the user on to the experience window and the menu. Each stage opens the next
 * through a callback: the results wait for the money transfer event, whose listener calls what the
 * caller passed in.
 */
#include "screens/table/online/match_result.h"

#include "screens/rewards/experience_window.h"
#include "services/server_api.h"
#include "shell/crash_breadcrumbs.h"
#include "shell/event_dispatcher.h"
#include "shell/settings.h"
#include "toolkit/view.h"

namespace brambek::table {
namespace {

constexpr int experienceDelay = 1000;

void showExperience(View& layer) {
    Game& game = layer.game;
    rewards::expReceived(game, ownedBy(layer, [&game] {
                             game.bugsnag.leaveBreadcrumb("Gamenetwork go to menu after XP window");
                             game.stage.scenes.gotoScene("menu");
                         }));
}

}  // namespace

rewards::GameData resultOf(const protocol::OnlineMatch& match, const rules::MatchEnd& end,
                           const protocol::TableID& battleID) {
    rewards::GameData result{
        .won = end.winner == Team::one, .battleID = battleID, .myGlobalID = number(match.seating.myGlobalID())};
    // Columns follow resultsOrder, which runs over local seats, while the terms list the players
    // by global seat, hence the conversion for each column.
    for (std::size_t column = 0; const Seat seat : resultsOrder) {
        const protocol::PlayerEntry& player = match.terms.playersList[match.seating.localToGlobalPlayer(seat)];
        // The money is the bet's stake value times the seat's stakes: a value of 100 and 2 stakes
        // give 200. noX2 is set only above highStakes, not at it.
        result.playersData[column++] = {.name = player.nick,
                                        .money = rules::stakeValue(match.terms.bet) * end.stakesOf(seat),
                                        .uID = player.uID,
                                        .premium = player.premium,
                                        .premiumType = player.premiumType,
                                        .color = player.color,
                                        .playerStatus = static_cast<rewards::PlayerStatus>(end.playerStatus(seat)),
                                        .noX2 = match.terms.bet > rules::highStakes,
                                        .level = player.level};
    }
    return result;
}

void showMatchResult(View& layer, rewards::GameData result, const protocol::TableID& battleID, Callback onCountedOut) {
    Game& game = layer.game;
    game.settings.transaction([&] {
        game.settings.setSetting("last_network_game_status", result.won ? 1 : 0);
        game.settings.incrementSetting("online_games");
    });

    const std::string battle = "BattleID: " + battleID;
    // The result is moved away here, so whatever needs it, like the setting above, must read it
    // first.
    Group& screen = rewards::showResult(layer, std::move(result));
    game.bugsnag.leaveBreadcrumb("Gamenetwork set money transfer listener. " + battle);
    game.eventDispatcher.on<rewards::MoneyTransferCompleted>(screen, [&game, &screen, battle, onCountedOut] {
        // The listener removes itself first, so a repeated event does not run onCountedOut again.
        // It holds its own copies of battle and the callback, because this function has returned
        // by then.
        game.eventDispatcher.off<rewards::MoneyTransferCompleted>(screen);
        game.bugsnag.leaveBreadcrumb(battle);
        game.bugsnag.leaveBreadcrumb("Gamenetwork money transfer completed showBannerFunc()");
        onCountedOut();
    });
}

void handOffResult(View& layer, rewards::GameData result, std::int64_t bet) {
    Game& game = layer.game;
    // The experience is wanted even if the table has been left by then.
    game.stage.root().after(experienceDelay, [&game] { updateUserExp(game); });
    game.settings.transaction([&] {
        game.settings.setSetting("currentBid", bet);
        game.settings.setSetting("playerWinning", result.won ? 1 : 0);
    });
    // The result is copied, not moved, because its battleID is passed by reference in the same
    // call and must stay intact.
    showMatchResult(layer, result, result.battleID, [&layer] { showExperience(layer); });
}

}  // namespace brambek::table
