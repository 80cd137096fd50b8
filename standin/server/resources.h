#pragma once
/// The files that the stand-in reads.

#include <filesystem>

#include "standin/core.h"

namespace brambek::standin {

/// Nothing unless it is a regular file that can be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

ResourceReader resourcesIn(std::filesystem::path folder);

}  // namespace brambek::standin
