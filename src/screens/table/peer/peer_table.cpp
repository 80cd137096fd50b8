/*
 * Sets up the online table with a client that needs no server, and settles the match when it ends.
 * The constructor gives the base its style, rules and manner, and makeClient ties the client to
 * the base's match flow. handOff first works out the money, then shows the results, and then
 * reports the match. The reported score and winner are both counted from the host's team, so they
 * do not depend on the seat from which a game sees the table.
 */
#include "screens/table/peer/peer_table.h"

#include <fmt/format.h>

#include "screens/table/online/match_result.h"
#include "screens/table/peer/peer_intake.h"
#include "screens/table/peer/peer_look.h"
#include "services/ad_policy.h"
#include "services/lobby_api.h"
#include "shell/crash_breadcrumbs.h"
#include "shell/session.h"
#include "shell/settings.h"

namespace brambek::table {
namespace {

/// Every game takes its own way of shuffling, and only the host's is ever used.
rules::Options peerRules(const Game& game) {
    rules::Options options = protocol::rulesOf(game.session.onlineSelectedGame, rules::Venue::peerHosted);
    options.deckSortType = rules::toDeckSortType(game.settings.getNumber("onlineCreateGameDeckSortType"));
    return options;
}

/// The host's team first. A leaver's team is charged for the deal in progress.
std::string finalScore(const protocol::OnlineMatch& match, const rules::MatchEnd& end) {
    // A copy, because the award for the unfinished deal is meant for the report alone and must not
    // change the match.
    rules::TableState state = match.state;
    if (end.gameServerStatus != rules::EndStatus::playedOut) {
        // Match points count against a team: the winner's card points become an award on the other
        // side. If the host's team wins at 3:5 and the award is 2, the report says 3:7.
        state.matchPoints(otherTeam(end.winner)) +=
            rules::plainAward(match.dealInProgress().calculateTeamPoints(end.winner));
    }
    const Team hostTeam = match.seating.hostTeam();
    return fmt::format("{}:{}", state.matchPoints(hostTeam), state.matchPoints(otherTeam(hostTeam)));
}

void reportResult(Game& game, const protocol::TableID& battleID, const protocol::OnlineMatch& match,
                  const rules::MatchEnd& end) {
    std::vector<ReportedSeat> seats;
    // The report lists players by global seat, but the match end knows local ones, so each seat is
    // translated before its multiplier is looked up. Premium doubles that multiplier: 3 is
    // reported as 6.
    for (const protocol::GlobalSeat global : protocol::allGlobalSeats) {
        const protocol::PlayerEntry& player = match.terms.playersList[global];
        const Seat seat = match.seating.globalToLocalPlayer(global);
        seats.push_back({player.uID, end.multipliers[teamOf(seat)] * (player.premium ? 2 : 1), end.playerStatus(seat)});
    }
    setGameResult(game, battleID, seats, finalScore(match, end), number(end.gameServerStatus),
                  end.winner == match.seating.hostTeam() ? 1 : 2);
}

}  // namespace

PeerTable::PeerTable(Game& game, bool DEBUG_MODE)
    : OnlineTable(game, peerStyle(game), peerRules(game), peerManner(game), DEBUG_MODE) {}

std::unique_ptr<TableClient> PeerTable::makeClient(const OnlineTableParams& entry) {
    return std::make_unique<PeerIntake>(*flow_, entry, DEBUG_MODE);
}

void PeerTable::handOff(rewards::GameData result, const rules::MatchEnd& end) {
    const protocol::OnlineMatch& match = flow_->match;
    // Without a table's id the results screen asks the server nothing, and counts these figures out. They know no fee.
    const protocol::TableID battleID = std::exchange(result.battleID, {});
    // The columns of the results must already follow resultsOrder, since a player is matched to a
    // seat by position alone.
    for (std::size_t column = 0; const Seat seat : resultsOrder) {
        rewards::PlayerResult& player = result.playersData[column++];
        // Assigning a whole new entry resets every field not named here. With a bet of 100 and
        // stakes of 2, the money is 200.
        player = {.name = player.name,
                  .money = static_cast<double>(match.terms.bet * end.stakesOf(seat)),
                  .uID = player.uID,
                  .premium = player.premium,
                  .playerStatus = player.playerStatus};
    }
    // The result is moved away here, so the id had to be taken out before. The callback holds the
    // game and not this table.
    showMatchResult(view_.popupLayer, std::move(result), battleID, [&game = game] {
        showBannerFunc(game);
        game.bugsnag.leaveBreadcrumb("Gamenetwork money transfer completed goto menu");
        game.stage.scenes.gotoScene("menu");
    });
    reportResult(game, battleID, match, end);
}

}  // namespace brambek::table
