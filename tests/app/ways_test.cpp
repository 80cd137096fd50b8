#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "app/intro.h"
#include "base/json.h"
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

/// The ways of drawing that the game's pictures met on the tour, as the renderer writes them.
std::vector<std::string> waysMet(const std::string& tour, const std::string& lang, const std::string& size) {
    const TemporaryFolder folder;
    const std::string script = readWholeFile(tourPath(tour)).value_or("");
    const std::smatch options = [&] {
        std::smatch match;
        std::regex_search(script, match, std::regex("# options:([^\n]*)"));
        return match;
    }();
    const Finished finished = runProgram(
        fmt::format("cd {} && env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=$PWD {}/bin/brambek-drive --home game "
                    "--seed 1 --lang {} --size {} {}",
                    folder.path(), std::filesystem::current_path().string(), lang, size,
                    options.empty() ? "" : options[1].str()),
        script + "\nways\n");
    EXPECT_EQ(finished.status, 0) << tour << " " << lang << " " << size << ":\n" << finished.errors;
    const auto answers = split(trim(finished.output), "\n");
    std::vector<std::string> ways;
    const Json last = Json::decode(answers.back());
    for (const Json& way : last["ways"]) ways.push_back(way.asText().value_or(""));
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
            if (!listed.contains(way)) missing.push_back(way);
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
