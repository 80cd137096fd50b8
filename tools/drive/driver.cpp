/*
 * Turns a line of a script into a call of a command and its result into a JSON reply. `execute`
 * splits the line into words, finds the game it is meant for, and hands the rest to the matching
 * command from the lists. Errors of any stage come back as a reply with `ok` set to false.
 */
#include "tools/drive/driver.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "tools/drive/command.h"
#include "tools/drive/world.h"

namespace brambek::drive {
namespace {

constexpr std::array commandLists{
    inputCommands, inspectionCommands, setUpCommands, tableCommands, rewardCommands, lobbyCommands,
};

std::vector<Command> allCommands() {
    std::vector<Command> all;
    // The order of the lists is the order of the help, and of two commands with one name the first
    // is found.
    for (const auto list : commandLists) std::ranges::copy(list(), std::back_inserter(all));
    return all;
}

std::string usageOf(const Command& command) {
    return std::string(trim(fmt::format("{} {}", command.name, command.arguments)));
}

Answer runCommand(World& world, Client& client, std::span<const std::string> words) {
    if (words.empty()) return Failure{"a command is missing"};
    // Built once and kept, because each call holds a reference to its command in this list.
    static const std::vector<Command> commands = allCommands();
    const auto command = std::ranges::find(commands, words[0], &Command::name);
    if (command == commands.end()) return Failure{fmt::format("unknown command '{}'", words[0])};

    Call call{world, client, words.subspan(1), *command};
    if (call.words.size() < command->fewestWords || call.words.size() > command->mostWords) return call.misuse();
    if (command->needsGame && !client.isRunning()) return Failure{"the game has exited"};
    // A command may simply throw, and the script gets the message as its error.
    try {
        return command->run(call);
    } catch (const std::exception& error) {
        return Failure{error.what()};
    }
}

// Expects at least one word. "@2 back" goes to game 2, and a line without "@" to game 1. A number
// that cannot be read becomes 0 and is refused like any other unknown game.
Answer runAddressed(World& world, std::span<const std::string> words) {
    if (!words[0].starts_with('@')) return runCommand(world, world.client(1), words);
    const int number = parseInt(words[0].substr(1)).value_or(0);
    if (number < 1 || number > world.clientCount()) return Failure{fmt::format("there is no game {}", words[0])};
    return runCommand(world, world.client(number), words.subspan(1));
}

}  // namespace

Failure Call::misuse() const {
    return {"usage: " + usageOf(command)};
}

Answer Call::run(std::string_view line) const {
    const auto parts = splitCommand(line);
    // It stays on this call's game, so the line cannot begin with "@".
    return parts ? runCommand(world, client, *parts) : Failure{parts.error()};
}

// Splits much as a shell does: `tap "a b"c # x` gives `tap` and `a bc`. A "#" inside a word, as in
// `a#b`, is kept.
Result<std::vector<std::string>> splitCommand(std::string_view line) {
    std::vector<std::string> words;
    bool inWord = false;
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!quote && (c == ' ' || c == '\t' || c == '\r')) {
            inWord = false;
            continue;
        }
        if (!inWord && c == '#') break;
        // An opening quote starts a word as well, so a pair of empty quotes gives an empty word.
        if (!std::exchange(inWord, true)) words.emplace_back();

        const char next = i + 1 < line.size() ? line[i + 1] : '\0';
        // Outside quotes a backslash takes any next character literally, within double quotes just
        // the four listed, and within single quotes none. At the end of the line it stands for
        // itself.
        const bool escapes = c == '\\' && next && (!quote || (quote == '"' && contains("\"\\$`", {&next, 1})));
        if (escapes) {
            words.back() += line[++i];
        } else if (quote ? c == quote : c == '"' || c == '\'') {
            quote = quote ? '\0' : c;
        } else {
            words.back() += c;
        }
    }
    if (quote) return Failure{"a quote is not closed"};
    return words;
}

std::optional<Json> execute(World& world, std::string_view line) {
    const auto words = splitCommand(line);
    // A blank line or a mere comment gets no reply at all.
    if (words && words->empty()) return std::nullopt;

    const Answer answer = words ? runAddressed(world, *words) : Failure{words.error()};
    if (!answer) return Json::object({{"ok", false}, {"error", answer.error()}});
    Json reply = Json::object({{"ok", true}});
    for (const auto& [key, value] : answer->members()) reply.set(key, value);
    return reply;
}

std::string commandHelp() {
    std::string help;
    for (const Command& command : allCommands()) help += fmt::format("  {:<34}{}\n", usageOf(command), command.help);
    return help;
}

}  // namespace brambek::drive
