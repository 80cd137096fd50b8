/*
 * Reads whole files into memory, for the configuration and, by name within one folder, for
 * resources.
 */
#include "standin/server/resources.h"

#include <fstream>
#include <sstream>

namespace brambek::standin {

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!is_regular_file(path, error)) return std::nullopt;
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    // An empty file adds nothing here and yields an empty text, not nullopt.
    content << file.rdbuf();
    return std::move(content).str();
}

ResourceReader resourcesIn(std::filesystem::path folder) {
    return [folder = std::move(folder)](const std::string& name) { return readFile(folder / name); };
}

}  // namespace brambek::standin
