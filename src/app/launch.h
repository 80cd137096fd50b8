#pragma once
/// The options that every program which runs the game takes.

#include <cstdint>
#include <optional>
#include <string>

#include "base/result.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "shell/config.h"

namespace brambek {

class CommandLine;

struct Launch {
    FolderPaths folders;
    Config config;
    /// Without one, the device's.
    std::optional<std::string> lang;
    PixelSize size{1366, 768};
};

/// As they were typed.
struct LaunchArguments {
    std::optional<std::string> home;
    std::optional<std::string> config;
    std::optional<std::string> lang;
    std::optional<std::string> size;

    void addTo(CommandLine& commandLine);
    /// Checks them and reads the configuration.
    Result<Launch> resolve() const;
};

/// A seed that differs from run to run.
std::uint64_t freshSeed();

}  // namespace brambek
