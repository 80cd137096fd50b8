// Every case that once broke a fuzzer, run again. The cases of a harness are the files in cases/NAME/.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/fuzz/harnesses.h"

namespace brambek::fuzz {
namespace {

const std::filesystem::path casesFolder = std::filesystem::path(BRAMBEK_SOURCE_FOLDER) / "tests/fuzz/cases";

// Binary mode keeps line ends and zero bytes just as the fuzzer saw them.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

class Replay : public testing::TestWithParam<Harness> {};

TEST_P(Replay, PassesEveryKeptCase) {
    // The folder bears the harness's name, so a harness added to the list without a folder of
    // cases fails here.
    const std::filesystem::path folder = casesFolder / GetParam().name;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int cases = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        GetParam().run(contentOf(entry.path()));
        ++cases;
    }
    // An empty folder would otherwise pass without running anything.
    EXPECT_GT(cases, 0);
}

// The harness name replaces the index in the test's name, as in
// Fuzz/Replay.PassesEveryKeptCase/chat_markup.
INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, testing::ValuesIn(harnesses().begin(), harnesses().end()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brambek::fuzz
