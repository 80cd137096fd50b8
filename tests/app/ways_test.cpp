#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "app/intro.h"
#include "base/json.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/ready_ahead.h"
#include "platform/files.h"
#include "tests/support/process.h"
#include "tests/support/temporary_folder.h"

namespace brambek {
namespace {

std::string tourPath(const std::string& tour) {
    return fmt::format("{}/tools/tour/{}.tour", BRAMBEK_SOURCE_FOLDER, tour);
}

/// The first group of the pattern's first match, or nothing.
std::string matched(const std::string& text, const char* pattern) {
    std::smatch match;
    return std::regex_search(text, match, std::regex(pattern)) ? match[1].str() : std::string();
}

/// The ways of drawing that the games' pictures met on the tour, as the renderer writes them.
std::vector<std::string> waysMet(const std::string& tour, const std::string& lang, const std::string& size) {
    const TemporaryFolder folder;
    const std::string script = readWholeFile(tourPath(tour)).value_or("");
    const std::string options = matched(script, "# options:([^\n]*)");
    // Each game draws its own screens, many of a tour's are another game's than the first, and a restart starts a
    // game's renderer anew: each is asked before its restart and at the end.
    std::string walk;
    const std::regex restart("^\\s*(@\\d+\\s+)?restart\\b");
    for (const std::string& line : split(script, "\n")) {
        if (std::smatch match; std::regex_search(line, match, restart)) walk += match[1].str() + "ways\n";
        walk += line + "\n";
    }
    const int clients = parseInt(matched(options, "--clients (\\d+)")).value_or(1);
    for (int number = 1; number <= clients; ++number) walk += fmt::format("@{} ways\n", number);
    const Finished finished = runProgram(
        fmt::format("cd {} && env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=$PWD {}/bin/brambek-drive --home game "
                    "--seed 1 --lang {} --size {} {}",
                    folder.path(), std::filesystem::current_path().string(), lang, size, options),
        walk);
    EXPECT_EQ(finished.status, 0) << tour << " " << lang << " " << size << ":\n" << finished.errors;
    std::vector<std::string> ways;
    for (const std::string& answer : split(trim(finished.output), "\n")) {
        const Json told = Json::decode(answer);
        if (!told.has("ways")) continue;
        for (const Json& way : told["ways"]) ways.push_back(way.asText().value_or(""));
    }
    return ways;
}

using Walks = testing::TestWithParam<std::string>;

/// Each screen that a tour visits meets only ways of drawing that the start readies.
TEST_P(Walks, MeetOnlyTheWaysThatTheStartReadies) {
    std::vector<std::string> faults;
    std::set<std::string> listed;
    const auto list = readWholeFile(std::string(BRAMBEK_RESOURCES "/") + std::string(waysFile));
    ASSERT_TRUE(list) << waysFile;
    for (const Way& way : parseWays(*list, faults)) listed.insert(way.text());
    EXPECT_THAT(faults, testing::IsEmpty());

    for (const auto& [lang, size] :
         {std::pair{"ru", "1024x768"}, {"en", "1366x768"}, {"ru", "1664x768"}, {"en", "1920x1080"}}) {
        std::vector<std::string> missing;
        for (const std::string& way : waysMet(GetParam(), lang, size)) {
            // Once, though several games meet it.
            if (!listed.contains(way) && std::ranges::find(missing, way) == missing.end()) missing.push_back(way);
        }
        EXPECT_THAT(missing, testing::IsEmpty())
            << GetParam() << " " << lang << " " << size << " meets these, which belong in content/drawing/ways.txt:\n"
            << join(missing, "\n");
    }
}

std::vector<std::string> tours() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(BRAMBEK_SOURCE_FOLDER "/tools/tour")) {
        if (entry.path().extension() == ".tour") names.push_back(entry.path().stem().string());
    }
    std::ranges::sort(names);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Tours, Walks, testing::ValuesIn(tours()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace brambek
