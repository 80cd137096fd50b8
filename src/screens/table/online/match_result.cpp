#include "screens/table/online/match_result.h"

#include "screens/rewards/experience_window.h"
#include "screens/table/view/vocabulary.h"
#include "services/server_api.h"
#include "shell/crash_breadcrumbs.h"
#include "shell/event_dispatcher.h"
#include "shell/settings.h"
#include "toolkit/view.h"

namespace brambek::table {
namespace {

constexpr int experienceDelay = 1000;
constexpr std::array displayOrder{Seat::one, Seat::three, Seat::two, Seat::four};

void writeStatistics(Settings& settings, bool won, std::int64_t bet) {
    settings.transaction([&] {
        settings.setSetting("last_network_game_status", won ? 1 : 0);
        settings.incrementSetting("online_games");
        settings.setSetting("currentBid", bet);
        settings.setSetting("playerWinning", won ? 1 : 0);
    });
}

void showExperience(View& layer) {
    Game& game = layer.game;
    game.bugsnag.leaveBreadcrumb("Gamenetwork money transfer completed showBannerFunc()");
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
    for (std::size_t column = 0; const Seat seat : displayOrder) {
        const protocol::PlayerEntry& player = match.terms.playersList[match.seating.localToGlobalPlayer(seat)];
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

void handOffResult(View& layer, rewards::GameData result, std::int64_t bet) {
    Game& game = layer.game;
    // The experience is wanted even if the table has been left by then.
    game.stage.root().after(experienceDelay, [&game] { updateUserExp(game); });
    writeStatistics(game.settings, result.won, bet);

    const std::string battle = "BattleID: " + result.battleID;
    Group& screen = rewards::showResult(layer, std::move(result));
    game.bugsnag.leaveBreadcrumb("Gamenetwork set money transfer listener. " + battle);
    game.eventDispatcher.on<rewards::MoneyTransferCompleted>(screen, [&game, &layer, &screen, battle] {
        game.eventDispatcher.off<rewards::MoneyTransferCompleted>(screen);
        game.bugsnag.leaveBreadcrumb(battle);
        showExperience(layer);
    });
}

}  // namespace brambek::table
