#pragma once
/// The console log, on standard error: `logWarning("no picture {}", path)`. BRAMBEK_LOG names the lowest level
/// that is written: debug, info, warning (the default), error or off.

#include <fmt/core.h>

namespace brambek {

enum class LogLevel { debug, info, warning, error };

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void logDebug(fmt::format_string<const Args&...> format, const Args&... arguments) {
    writeLog(LogLevel::debug, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void logInfo(fmt::format_string<const Args&...> format, const Args&... arguments) {
    writeLog(LogLevel::info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void logWarning(fmt::format_string<const Args&...> format, const Args&... arguments) {
    writeLog(LogLevel::warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void logError(fmt::format_string<const Args&...> format, const Args&... arguments) {
    writeLog(LogLevel::error, format, fmt::make_format_args(arguments...));
}

}  // namespace brambek
