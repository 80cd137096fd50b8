/*
 * Prepares a game for a test from a script: its scene, clock, settings, databases, session flags
 * and photo. Each handler acts on the client or the world in its Call and answers with done, rows,
 * a failure or a misuse of its words. The two SQL commands differ in the store they open and share
 * query for the rest.
 */
#include "app/intro.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/stage.h"
#include "shell/player.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "standin/core.h"
#include "toolkit/game.h"
#include "tools/drive/command.h"
#include "tools/drive/world.h"

namespace brambek::drive {
namespace {

// The name is checked before the wait, so an unknown scene fails without running a frame. If the
// intro is already over, the wait ends at once, without running one either.
Answer scene(Call& call) {
    Stage& stage = call.client.stage();
    if (!stage.scenes.has(call.words[0])) return Failure{fmt::format("there is no scene '{}'", call.words[0])};
    // The end of the intro would put the menu in its place.
    call.world.until([&] { return stage.now() > introTime + Stage::frameMs; }, 2 * introTime);
    stage.scenes.gotoScene(call.words[0]);
    return done();
}

Answer restart(Call& call) {
    const auto started = call.client.start();
    return started ? done() : Failure{started.error()};
}

Answer skip(Call& call) {
    constexpr std::pair<std::string_view, int> secondsPer[] = {
        {"seconds", 1}, {"minutes", 60}, {"hours", 3600}, {"days", 86400}};
    VirtualClock* clock = call.world.virtualClock();
    if (!clock) return Failure{"skip needs the virtual clock"};
    const auto count = parseInt(call.words[0]);
    for (const auto& [unit, seconds] : secondsPer) {
        // Both "hour" and "hours" match, since the word is also tried with an "s" added. A count
        // that is not a number skips each unit and ends in misuse.
        if (!count || (unit != call.words[1] && unit != call.words[1] + "s")) continue;
        // The product is taken in 64 bits: 30 days are 2,592,000,000 ms, more than a 32-bit int
        // holds. "skip 2 hours" adds 2 * 3600 * 1000 = 7,200,000 ms.
        clock->setUnixMs(clock->unixMs() + std::int64_t{*count} * seconds * 1000);
        return done();
    }
    return call.misuse();
}

Answer setSecured(Call& call) {
    call.client.game().settings.setSettingSecured(call.words[0], call.words[1]);
    return done();
}

// The id replaces ":user" as plain text wherever it stands in the statement, inside quotes too; it
// is not a bound parameter.
Answer query(Call& call, standin::Store& store, const std::string& statement) {
    const std::string user = toText(call.client.game().player.userID);
    return Json::object({{"rows", store.rows(replaceAll(statement, ":user", user))}});
}

// With two words the first is the file; with one it is data.db. The statement is the last word
// either way.
Answer sql(Call& call) {
    const std::string name = call.words.size() == 2 ? call.words[0] : "data.db";
    if (!call.client.files.exists(name, Folder::documents)) return Failure{"there is no database " + name};
    standin::Store store(call.client.files.path(name, Folder::documents));
    return query(call, store, call.words.back());
}

Answer serverSql(Call& call) {
    if (!call.world.standin()) return Failure{"serversql needs --standin"};
    return query(call, call.world.standin()->store, call.words[0]);
}

Answer webPayment(Call& call) {
    Session& session = call.client.game().session;
    session.russianUser = session.altPayment = true;
    return done();
}

Answer photo(Call& call) {
    // The result is stored before it is tested, so a file that cannot be read also replaces a
    // photo set earlier.
    call.client.device.photo = readWholeFile(call.words[0]);
    return call.client.device.photo ? done() : Failure{"cannot read " + call.words[0]};
}

}  // namespace

std::vector<Command> setUpCommands() {
    return {
        {"scene", "NAME", 1, 1, scene, "Goes straight to a scene, after the intro"},
        {"restart", "", 0, 0, restart, "Kills the game and starts it again on the same home", false},
        {"skip", "N seconds|minutes|hours|days", 2, 2, skip, "Sets the wall clock on without running a frame", false},
        {"setsecured", "NAME VALUE", 2, 2, setSecured, "Writes a secured setting"},
        {"sql", "[FILE] STATEMENT", 1, 2, sql, "Runs it on a database of the documents folder (data.db)"},
        {"serversql", "STATEMENT", 1, 1, serverSql, "Runs it on the stand-in's database; :user is this game's id"},
        {"webpayment", "", 0, 0, webPayment, "Offers the web payment for the rest of this run, as in Russia"},
        {"photo", "FILE", 1, 1, photo, "The photo that the user will pick"},
    };
}

}  // namespace brambek::drive
