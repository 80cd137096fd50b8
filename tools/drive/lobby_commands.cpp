/*
 * Takes a game from wherever it starts to a table, by running the same command lines that a script
 * could hold. Both host and join go through goToLobby first and end in awaitRoom, so they succeed
 * only once the game is online at a table. The first step that fails ends the command, and its
 * answer is passed on.
 */
#include "engine/stage.h"
#include "services/online.h"
#include "toolkit/game.h"
#include "tools/drive/command.h"
#include "tools/drive/lobby_sight.h"
#include "tools/drive/world.h"

namespace brambek::drive {
namespace {

constexpr double patienceMs = 30'000;
/// For a press, the fade that follows it, and whatever that opens next.
constexpr double settleMs = 700;
constexpr int mostWindows = 40;

Answer runAll(const Call& call, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) {
        if (Answer answer = call.run(line); !answer) return answer;
    }
    return done();
}

// Waits before each look, because closing one window may open the next. Two windows take three
// looks: two that find one and dismiss it, and a third that finds none. The limit of 40 ends the
// loop when a window stays or keeps coming back.
Answer closeWindows(const Call& call) {
    for (int attempt = 0; attempt < mostWindows; ++attempt) {
        call.world.wait(settleMs);
        if (!showsWindow(call.client.stage())) return done();
        dismissWindow(call.world, call.client);
    }
    return Failure{"a window does not close"};
}

Answer goToLobby(Call& call) {
    const std::string& scene = call.client.stage().scenes.currentName();
    if (scene == "friends") {
        if (Answer answer = closeWindows(call); !answer) return answer;
        if (Answer answer = runAll(call, {"tap image images/friends/close", "until scene lobby"}); !answer)
            return answer;
    } else if (scene != "lobby") {
        // Any other scene is taken to lead to the menu by itself; if it does not, this wait fails.
        // Windows are closed next, since a button beneath one takes no tap.
        if (Answer answer = call.run("until scene menu"); !answer) return answer;
        if (Answer answer = closeWindows(call); !answer) return answer;
        // A tap fails at once when its target is missing, hence the wait for the button before it.
        if (Answer answer = runAll(call, {"until key ONLINE", "tap key ONLINE", "until scene lobby"}); !answer) {
            return answer;
        }
    }
    return closeWindows(call);
}

Answer awaitRoom(const Call& call) {
    const Online& table = call.client.game().online;
    if (!call.world.until([&] { return table.isOnline(); }, patienceMs)) return Failure{"the table did not open"};
    call.world.wait(settleMs);
    return done();
}

Answer host(Call& call) {
    if (Answer answer = goToLobby(call); !answer) return answer;
    const Answer answer = runAll(call, {"tap key create_game", "until key create", "wait 300", "tap key create"});
    return answer ? awaitRoom(call) : answer;
}

Answer join(Call& call) {
    if (Answer answer = goToLobby(call); !answer) return answer;
    std::optional<Vec2> table;
    // Each check stores its result, so after success `table` holds the place found by the last
    // check, and the tap goes there and not to where a table stood earlier.
    if (!call.world.until([&] { return (table = firstOpenTable(call.client.game())).has_value(); }, patienceMs)) {
        return Failure{"no table is open"};
    }
    gesture(call.world, call.client, *table, *table, 0);
    return awaitRoom(call);
}

}  // namespace

std::vector<Command> lobbyCommands() {
    return {
        {"lobby", "", 0, 0, goToLobby, "Goes to the lobby and closes the windows that greet the player"},
        {"host", "", 0, 0, host, "Does that, and creates a table with the stored options"},
        {"join", "", 0, 0, join, "Does that, and joins the first open table"},
    };
}

}  // namespace brambek::drive
