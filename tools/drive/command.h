#pragma once
/// A command of a script. A feature adds its own as one file with a list like those below, and a line in driver.cpp.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/json.h"
#include "base/result.h"

namespace brambek::drive {

class Client;
class World;

/// The fields that follow `"ok": true`, or the error.
using Answer = Result<Json>;

inline Answer done() {
    return Json::object();
}

struct Command;

struct Call {
    World& world;
    /// The game that is addressed.
    Client& client;
    /// What follows the command's name.
    std::span<const std::string> words;
    const Command& command;

    /// The error for words that do not fit the command.
    Failure misuse() const;
    /// Runs another line on the same game, for a command that is made of others.
    Answer run(std::string_view line) const;
};

struct Command {
    std::string_view name;
    std::string_view arguments;
    /// How many words may follow the name.
    std::size_t fewestWords;
    std::size_t mostWords;
    Answer (*run)(Call&);
    std::string_view help;
    /// It fails on a game that has exited.
    bool needsGame = true;
};

inline constexpr std::size_t anyNumber = SIZE_MAX;

/// Time, touch, keys and system events.
std::vector<Command> inputCommands();
/// What the game shows and stores.
std::vector<Command> inspectionCommands();
/// States that touch alone cannot reach cheaply.
std::vector<Command> setUpCommands();
/// The ways into the lobby and to an online table.
std::vector<Command> lobbyCommands();
/// Following and playing a match.
std::vector<Command> tableCommands();
/// Opening the reward windows, and keeping them away.
std::vector<Command> rewardCommands();

/// A touch that begins at `from` and ends at `to` after `ms`, at least a frame.
void gesture(World& world, Client& client, Vec2 from, Vec2 to, double ms);

}  // namespace brambek::drive
