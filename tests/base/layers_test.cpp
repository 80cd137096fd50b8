/*
 * Keeps dependencies between the source folders pointing one way, by reading include lines as
 * plain text and comparing the rank of the file with that of the header. The list runs from the
 * lowest layer to the highest, and a new folder needs an entry there before its files pass.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace brambek {
namespace {

namespace fs = std::filesystem;

// clang-format off
const std::vector<std::string> layers{
    "base/", "rules/", "ai/", "protocol/", "platform/", "engine/", "shell/", "services/", "toolkit/",
    "screens/common/", "screens/shop/", "screens/outreach/", "screens/rewards/", "screens/chat/", "screens/friends/",
    "screens/account/", "screens/setup/",
    "screens/table/view/", "screens/table/local/", "screens/table/online/", "screens/table/peer/",
    "screens/lobby/", "screens/menu/", "app/",
};
// clang-format on

std::ptrdiff_t layerOf(const std::string& path) {
    // The index of the first matching prefix, or the size of the list if none matches. A header
    // from no layer thus ranks above every file and fails the check.
    return std::ranges::find_if(layers, [&](const auto& layer) { return path.starts_with(layer); }) - layers.begin();
}

/// Each file under `folder`, relative to it, with each of the project's headers that it includes.
std::vector<std::pair<std::string, std::string>> includesUnder(const fs::path& folder) {
    std::vector<std::pair<std::string, std::string>> includes;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::ifstream file(entry.path());
        for (std::string line; entry.is_regular_file() && std::getline(file, line);) {
            if (!line.starts_with("#include \"")) continue;
            includes.emplace_back(entry.path().lexically_relative(folder), line.substr(line.find('"') + 1));
        }
    }
    return includes;
}

TEST(Layers, IncludeOnlyFromThoseBelowThem) {
    for (const auto& [file, header] : includesUnder("../src")) {
        EXPECT_LT(layerOf(file), std::ssize(layers)) << file << " lies in no layer";
        EXPECT_LE(layerOf(header), layerOf(file)) << file << " includes " << header;
    }
    for (const auto& [file, header] : includesUnder("../standin")) {
        EXPECT_TRUE(header.starts_with("standin/") || layerOf(header) <= layerOf("protocol/"))
            << file << " includes " << header;
    }
}

}  // namespace
}  // namespace brambek
