/*
 * Starts the built programs as separate processes and judges them by exit status, output and the
 * files they leave. Each test has its own temporary folder, which run() makes the working
 * directory, so relative paths in options and scripts land there. Scripts for brambek-drive go in
 * through standard input, and it answers with one line per command.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "base/strings.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "tests/support/process.h"
#include "tests/support/temporary_folder.h"

namespace brambek {
namespace {

using testing::HasSubstr;

/// From another folder, and without a display.
Finished run(const TemporaryFolder& folder, std::string_view command, const std::string& input = {}) {
    // The programs are found through the test's own working directory, which must hold bin. The
    // shell expands $PWD after the cd, so it names the temporary folder.
    return runProgram(fmt::format("cd {} && env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=$PWD {}/bin/{}",
                                  folder.path(), std::filesystem::current_path().string(), command),
                      input);
}

// A status of 128 or more is how a shell reports death by a signal, so a crash does not pass for a
// refusal.
void expectOneLine(const Finished& finished, std::string_view about) {
    EXPECT_TRUE(finished.status > 0 && finished.status < 128) << about;
    EXPECT_EQ(std::ranges::count(finished.errors, '\n'), 1) << finished.errors;
    EXPECT_THAT(finished.errors, HasSubstr(about));
}

TEST(Programs, MeetABadStartWithOneLine) {
    const TemporaryFolder folder;
    writeFileAtomically(folder.path() + "/bad.json", R"({"relayDigit": "x"})");
    // Each pair is the bad option and the word that the message has to contain.
    const std::pair<const char*, const char*> cases[] = {
        {"--nonsense", "--nonsense"},
        {"--lang de", "--lang"},
        {"--size 100", "--size"},
        {"--config absent.json", "absent.json"},
        {"--config bad.json", "relayDigit"},
        {"--home bad.json", "bad.json"},
    };
    for (const char* program : {"brambek", "brambek-drive"}) {
        EXPECT_EQ(run(folder, fmt::format("{} --help", program)).status, 0);
        for (const auto& [options, about] : cases) {
            // The last case gives --home twice, and the complaint must be about the second, which
            // names a file.
            expectOneLine(run(folder, fmt::format("{} --home home {}", program, options)), about);
        }
    }
    expectOneLine(run(folder, "brambek-drive --home home --clients 0"), "--clients");
    // The options are fine here; the window program fails for want of a display, which
    // brambek-drive does without.
    expectOneLine(run(folder, "brambek --home home"), "display");
}

TEST(Programs, DriveAnswersEachCommandAndFailsIfAnyDid) {
    const TemporaryFolder folder;
    const Finished finished = run(folder, "brambek-drive --home home --clients 2 --size 1024x768",
                                  "# a comment\n\nfly\n@2 setting wins 4\n@1 setting wins\nwait 1500\nshot 'a b.png'");
    const auto answers = split(trim(finished.output), "\n");
    // The comment and the blank line get no answer, which leaves fly, two settings, wait and shot.
    ASSERT_EQ(answers.size(), 5u) << finished.output << finished.errors;
    EXPECT_EQ(answers[0], R"({"ok":false,"error":"unknown command 'fly'"})");
    // Client 1 still has 0 after client 2 was set to 4, so the clients do not share settings.
    EXPECT_EQ(answers[2], R"({"ok":true,"value":"0"})");
    // The unknown command did not stop the later ones, but it still decides the exit status.
    EXPECT_EQ(finished.status, 1);
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "/home/2/documents/data.db"));
    // A missing picture is read as empty text, so it shows up as a wrong size.
    EXPECT_EQ(measureImage(readWholeFile(folder.path() + "/a b.png").value_or("")), (PixelSize{1024, 768}));
}

TEST(Programs, ASeedRepeatsARunAndAHomeKeepsItsAccount) {
    const TemporaryFolder folder;
    // Returns the answers by line: 0 for wait, 1 for look and 2 for the account row, which at(2)
    // picks out below.
    const auto drive = [&](const char* options) {
        const Finished finished = run(folder, fmt::format("brambek-drive --standin {}", options),
                                      "wait 8000 \n look \n serversql 'SELECT id, name, registered_at FROM accounts'");
        EXPECT_EQ(finished.status, 0) << finished.output << finished.errors;
        return split(finished.output, "\n");
    };
    const auto first = drive("--home a --seed 5");
    // The homes differ, so the equal answers come from the seed alone.
    EXPECT_EQ(drive("--home b --seed 5"), first);
    EXPECT_NE(drive("--home c --seed 6").at(2), first.at(2));
    // Home a was filled by the first run. Another seed would make another account, so the same row
    // must come from what the home kept.
    EXPECT_EQ(drive("--home a --seed 7").at(2), first.at(2));
}

}  // namespace
}  // namespace brambek
