/*
 * Lets a script read and steer the card tables of one game. The report and the benchmark answer
 * with JSON, while the other commands change the game for what comes later: its autoplay, its
 * random numbers or the scenes it can open. Choosing the online table works by registering scenes
 * under the names that the game goes to, so it opens nothing itself.
 */
#include "base/numbers.h"
#include "engine/stage.h"
#include "screens/table/peer/deal_benchmark.h"
#include "screens/table/peer/peer_table.h"
#include "services/online_table_params.h"
#include "toolkit/game.h"
#include "tools/drive/autoplay.h"
#include "tools/drive/client.h"
#include "tools/drive/command.h"
#include "tools/drive/table_sight.h"

namespace brambek::drive {
namespace {

Answer describeTable(Call& call) {
    const table::InspectableTable* table = shownTable(call.client.game());
    if (!table) return Failure{"no table is shown"};
    return table::toJson(table->report());
}

Answer autoplay(Call& call) {
    if (call.words[0] != "on" && call.words[0] != "off") return call.misuse();
    setAutoplay(call.world, call.client, call.words[0] == "on");
    return done();
}

Answer reseed(Call& call) {
    const auto seed = parseInt64(call.words[0]);
    if (!seed) return call.misuse();
    // A negative number is allowed and wraps round: -1 becomes the largest 64-bit seed.
    call.client.game().random = Random(static_cast<std::uint64_t>(*seed));
    return done();
}

/// Stands in the place of the online table, and hands its visitors on to the peer-hosted one.
class Detour : public Scene {
public:
    using Scene::Scene;

private:
    // The parameters meant for the online table go on to the peer table, so the visitor's match is
    // kept.
    void didShow() override { stage().scenes.gotoScene(table::PeerTable::scene, params<OnlineTableParams>()); }
    void didHide() override { remove(); }
};

Answer chooseOnlineTable(Call& call) {
    const bool peerHosted = call.words[0] == "peer";
    const bool debug = call.words.size() == 2;
    // A second word counts as a wish for the debug panel only if it is "debug"; "peer fast" is a
    // misuse and registers nothing.
    if ((!peerHosted && call.words[0] != "server") || (debug && call.words[1] != "debug")) return call.misuse();

    Game& game = call.client.game();
    game.stage.scenes.add(std::string(table::PeerTable::scene),
                          [&game, debug] { return std::make_unique<table::PeerTable>(game, debug); });
    // The factory runs when the scene is opened, after this handler has returned. The two flags
    // are therefore copied, while `game` refers to the client's game and not to a local object.
    game.stage.scenes.add(std::string(OnlineTableParams::scene), [=, &game]() -> std::unique_ptr<Scene> {
        if (peerHosted) return std::make_unique<Detour>(game.stage);
        return std::make_unique<table::OnlineTable>(game, debug);
    });
    return done();
}

Answer benchmarkDeals(Call& call) {
    Game& game = call.client.game();
    // The benchmark is given the deal settings and the random generator of this game, with a deck
    // of 32 cards.
    table::DealBenchmark benchmark(rules::Deck::cards32, table::readDealSettings(game.settings), game.random);
    return Json::object({{"lines", Json::arrayOf(benchmark.startBenchmark())}});
}

}  // namespace

std::vector<Command> tableCommands() {
    return {
        {"table", "", 0, 0, describeTable, "The cards and the state of the table that is shown"},
        {"autoplay", "on|off", 1, 1, autoplay, "Plays this game's human seats at any table, by touch"},
        {"reseed", "N", 1, 1, reseed, "Seeds the game anew, which settles the deals of a local table opened next"},
        {"onlinetable", "server|peer [debug]", 1, 2, chooseOnlineTable,
         "Until a restart: the table that online matches lead to, and whether it has the debug panel"},
        {"dealbenchmark", "", 0, 0, benchmarkDeals, "How often three ways of ordering a deck give a lopsided hand"},
    };
}

}  // namespace brambek::drive
