#include <gmock/gmock.h>

#include "base/json.h"
#include "platform/files.h"
#include "tests/support/process.h"
#include "tests/support/temporary_folder.h"

namespace brambek {
namespace {

TEST(StandinProgram, PrintsItsPortsAndRefusesWhatItCannotUseInOneLine) {
    const std::string program = installedResourceFolder() + "/../bin/brambek-standin";
    const TemporaryFolder folder;
    const std::string output = folder.path() + "/output";
    const Process running(fmt::format("{} --data {}/new --port 0 --relay-port 0 >{}", program, folder.path(), output));

    Json ports;
    // The file may still be empty or half written, so it is read again until it decodes to an
    // object.
    ASSERT_TRUE(eventually([&] { return (ports = Json::decode(readWholeFile(output).value_or(""))).isObject(); }));
    // In turn: two ports the running process holds, a file given as data folder, a folder given as
    // config, and a port above 65535.
    for (const std::string& options : {
             "--relay-port 0 --port " + ports["http"].asText().value(),
             "--port 0 --relay-port " + ports["relay"].asText().value(),
             "--port 0 --relay-port 0 --data " + output,
             "--port 0 --relay-port 0 --config " + folder.path(),
             std::string("--port 70000"),
         }) {
        const Finished finished = runProgram(program + " " + options);
        EXPECT_NE(finished.status, 0) << options;
        EXPECT_THAT(finished.errors, testing::MatchesRegex("brambek-standin: [^\n]+\n")) << options;
    }
}

}  // namespace
}  // namespace brambek
