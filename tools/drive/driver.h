#pragma once
/// Turns the lines of a script into commands and their answers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/result.h"

namespace brambek::drive {

class World;

/// As a shell does: quotes and backslashes keep words together, and a "#" that begins a word begins a comment.
Result<std::vector<std::string>> splitCommand(std::string_view line);

/// `{"ok": true, …}` or `{"ok": false, "error": …}`; nothing for a line without a command.
std::optional<Json> execute(World& world, std::string_view line);

/// A line for each command.
std::string commandHelp();

}  // namespace brambek::drive
