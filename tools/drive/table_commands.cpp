#include "base/numbers.h"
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
    call.client.game().random = Random(static_cast<std::uint64_t>(*seed));
    return done();
}

}  // namespace

std::vector<Command> tableCommands() {
    return {
        {"table", "", 0, 0, describeTable, "The cards and the state of the table that is shown"},
        {"autoplay", "on|off", 1, 1, autoplay, "Plays this game's human seats at any table, by touch"},
        {"reseed", "N", 1, 1, reseed, "Seeds the game anew, which settles the deals of a local table opened next"},
    };
}

}  // namespace brambek::drive
