/*
 * Starts a world of games from the command line, then either answers script lines from standard
 * input or lets the games play as guests. Options are declared, parsed and only then resolved,
 * because parsing is what fills the fields of Arguments. In a script, lines are carried out
 * strictly one after another, and a failed one does not stop those that follow.
 */
#include <poll.h>
#include <unistd.h>

#include "app/command_line.h"
#include "base/numbers.h"
#include "platform/desktop/desktop_device.h"
#include "tools/drive/driver.h"
#include "tools/drive/guests.h"
#include "tools/drive/world.h"

namespace brambek::drive {
namespace {

constexpr int mostClients = 64;

struct Arguments {
    LaunchArguments launch;
    std::optional<std::string> seed;
    std::optional<std::string> clients;
    bool standin = false;
    bool realtime = false;
    bool guests = false;

    void addTo(CommandLine& commandLine) {
        launch.addTo(commandLine);
        commandLine.option("--seed", "N", seed, "The same seed and commands give the same run");
        commandLine.option("--clients", "N", clients, "Run N games side by side, with the homes DIR/1 to DIR/N");
        commandLine.flag("--standin", standin, "Run the stand-in server in this process");
        commandLine.flag("--realtime", realtime, "Follow the wall clock, for play against other processes");
        commandLine.flag("--guests", guests, "Read no commands: join open tables and play until stopped");
    }

    Result<Options> resolve() const {
        const auto resolved = launch.resolve();
        if (!resolved) return Failure{resolved.error()};
        if (seed && !parseInt64(*seed)) return Failure{"--seed must be a whole number"};
        // Text that is no number becomes 0 and fails the range check below, like a count of 0 or
        // 65.
        const int count = clients ? parseInt(*clients).value_or(0) : 1;
        if (count < 1 || count > mostClients) return Failure{fmt::format("--clients must be 1 to {}", mostClients)};

        DeviceFacts device = desktopFacts();
        // A new player's nick is made of the model's name.
        if (guests) device.model = "Guest";
        const bool outside = launch.config || realtime;
        return Options{.launch = *resolved,
                       .device = device,
                       .seed = seed ? static_cast<std::uint64_t>(*parseInt64(*seed)) : freshSeed(),
                       .clients = count,
                       .network = standin   ? NetworkKind::standin
                                  : outside ? NetworkKind::real
                                            : NetworkKind::none,
                       .realtime = realtime,
                       .fixedStart = seed && !outside};
    }
};

/// The next line of standard input. On the wall clock the games go on while it is awaited.
std::optional<std::string> readLine(World& world, std::string& unread) {
    // Bytes beyond the line stay in `unread` for the next call: "wait 5\nlo" gives "wait 5" and
    // keeps "lo". Reading past stdio matters here, because poll would not see lines waiting in its
    // buffer, and the games would run on instead of obeying them.
    while (unread.find('\n') == std::string::npos) {
        pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
        while (world.options().realtime && poll(&input, 1, 0) == 0) world.frame();

        std::array<char, 4096> chunk{};
        const ssize_t count = read(STDIN_FILENO, chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR) continue;
        // At the end of input a last line without a newline still counts. Taking it empties
        // `unread`, so the call after that returns nothing and ends the script.
        if (count <= 0) return unread.empty() ? std::nullopt : std::optional(std::exchange(unread, {}));
        unread.append(chunk.data(), static_cast<std::size_t>(count));
    }
    std::string line = unread.substr(0, unread.find('\n'));
    unread.erase(0, line.size() + 1);
    return line;
}

int runScript(World& world) {
    bool failed = false;
    std::string unread;
    while (const auto line = readLine(world, unread)) {
        const auto answer = execute(world, *line);
        // A line without a command prints nothing, so a caller cannot expect one answer for each
        // line sent.
        if (!answer) continue;
        // One error makes the exit status 1, whatever succeeds later.
        failed = failed || answer->has("error");
        std::puts(answer->dump().c_str());
        // Flushed each time, since output to a pipe is otherwise held back, and a program that
        // awaits this answer before its next command would wait forever.
        std::fflush(stdout);
    }
    return failed ? 1 : 0;
}

[[noreturn]] int runGuests(World& world) {
    // The loop has no way out, so the process runs until it is stopped from outside. With the
    // default first number, every game becomes a guest.
    for (Guests guests(world);;) guests.step();
}

int run(int argc, char** argv) {
    CommandLine commandLine("brambek-drive",
                            "The game without a window. Reads one command a line and answers each in JSON.\n"
                            "A leading @N addresses game N. A TARGET is: key KEY, text TEXT, image PATH, card ID or "
                            "at X Y.\n\n" +
                                commandHelp());
    Arguments arguments;
    arguments.addTo(commandLine);
    // A status from the parser ends the run here, before a world is started.
    if (const auto status = commandLine.parse(argc, argv)) return *status;

    const auto options = arguments.resolve();
    if (!options) return commandLine.fail(options.error());
    const auto world = World::start(*options);
    if (!world) return commandLine.fail(world.error());
    return arguments.guests ? runGuests(**world) : runScript(**world);
}

}  // namespace
}  // namespace brambek::drive

int main(int argc, char** argv) {
    return brambek::drive::run(argc, argv);
}
