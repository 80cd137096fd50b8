/*
 * Sends messages to one spdlog logger on standard error, built by the first call, so the
 * environment variable is read just once.
 */
#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <cstdlib>

namespace brambek {
namespace {

spdlog::logger makeConsole() {
    spdlog::logger console("brambek", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    const char* const level = std::getenv("BRAMBEK_LOG");
    // spdlog turns a level name it does not know into "off", which silences the log.
    console.set_level(level ? spdlog::level::from_str(level) : spdlog::level::warn);
    console.set_pattern("%T.%e %l: %v");
    return console;
}

}  // namespace

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    // Indexed by `LogLevel`, so the order must match that enum.
    constexpr std::array levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    static spdlog::logger console = makeConsole();
    const auto severity = levels[static_cast<std::size_t>(level)];
    // Formatting is skipped for messages below the level.
    if (console.should_log(severity)) console.log(severity, spdlog::string_view_t(fmt::vformat(format, arguments)));
}

}  // namespace brambek
