/// brambek-standin: the game's servers, on this machine.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <random>

#include "standin/server/outbox.h"
#include "standin/server/resources.h"
#include "standin/server/server.h"

namespace brambek::standin {
namespace {

namespace fs = std::filesystem;

struct Options {
    std::string data;
    std::string config;
    /// Where a game without a configuration looks.
    Ports ports{18470, protocol::defaultRelayPort};
};

// Stops at the first problem and returns its text for the caller to print. Settings, database path
// and mail sender are replaced only when their option was given; otherwise they stay as `Setup`
// has them.
Result<Setup> prepare(const Options& options) {
    std::error_code error;
    // Resources are found from the executable, not the working directory: /opt/x/bin/standin reads
    // /opt/x/resources. The seed joins two 32-bit draws, the first as its upper half; the cast
    // comes before the shift, which would otherwise overflow.
    Setup setup{
        .readResource = resourcesIn(fs::canonical("/proc/self/exe", error).parent_path().parent_path() / "resources"),
        .seed = std::uint64_t{std::random_device()()} << 32 | std::random_device()(),
    };

    if (!options.config.empty()) {
        const auto text = readFile(options.config);
        if (!text) return Failure{fmt::format("cannot read {}", options.config)};
        const auto settings = readSettings(Json::decode(*text));
        if (!settings) return Failure{fmt::format("{}: {}", options.config, settings.error())};
        setup.settings = *settings;
    }
    // A folder that already exists is no error here, so a restart finds its earlier database
    // again.
    if (!options.data.empty()) {
        fs::create_directories(options.data, error);
        if (error) return Failure{fmt::format("cannot use {}: {}", options.data, error.message())};
        setup.databasePath = fs::path(options.data) / "standin.db";
        setup.sendMail = outboxIn(options.data);
    }
    return setup;
}

int fail(std::string_view reason) {
    fmt::print(stderr, "brambek-standin: {}\n", reason);
    return 1;
}

int serve(const Options& options) {
    // Blocked before any thread starts, so that only the wait below hears them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A write to a connection whose peer has gone then fails with an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    const auto setup = prepare(options);
    if (!setup) return fail(setup.error());
    const auto server = Server::start(*setup, options.ports);
    if (!server) return fail(server.error());

    // Asked of the server rather than taken from the options, since a requested 0 has become a
    // real port by now.
    const Ports ports = (*server)->ports();
    // One line of JSON for whoever started the process; the doubled braces are how fmt prints a
    // single one.
    fmt::print("{{\"http\": {}, \"relay\": {}}}\n", ports.http, ports.relay);
    // Into a pipe, stdout is buffered, and the line would stay there for as long as the wait below
    // lasts.
    std::fflush(stdout);

    int received = 0;
    // Returning after this destroys `server`, which finishes the requests under way and joins its
    // threads.
    sigwait(&stopSignals, &received);
    return 0;
}

}  // namespace
}  // namespace brambek::standin

int main(int argc, char** argv) {
    using namespace brambek;
    standin::Options options;
    const CLI::Range anyPort(0, protocol::highestPort);
    CLI::App app("The local stand-in for Brambek's servers. It listens on 127.0.0.1.", "brambek-standin");
    app.add_option("--data", options.data, "The folder of its database; without one nothing is kept")->type_name("DIR");
    app.add_option("--port", options.ports.http, "The HTTP port; 0 for any free one")
        ->check(anyPort)
        ->capture_default_str();
    app.add_option("--relay-port", options.ports.relay, "The relay's port; 0 for any free one")
        ->check(anyPort)
        ->capture_default_str();
    app.add_option("--config", options.config, "The game's configuration file")->type_name("FILE");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for `--help`, with exit code 0; `exit` then prints the help text. Real
        // mistakes go through `fail` and give 1.
        return error.get_exit_code() == 0 ? app.exit(error) : standin::fail(error.what());
    }
    return standin::serve(options);
}
