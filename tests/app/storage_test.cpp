// A disk that fills or turns read-only, and a game that is killed: what was stored stays, and the player is told once.

#include <gmock/gmock.h>

#include "base/json.h"
#include "base/strings.h"
#include "platform/files.h"
#include "tests/support/process.h"
#include "tests/support/temporary_folder.h"

namespace brambek {
namespace {

using testing::HasSubstr;

/// Runs `script` as root of its own mount namespace, with $disk a fresh file system of 4 MB inside $folder, the test's
/// own folder, which keeps the room that the small disk lacks, and $drive the program.
Finished onSmallDisk(const TemporaryFolder& folder, const std::string& script) {
    const std::string drive = std::filesystem::current_path().string() + "/bin/brambek-drive";
    return runProgram(
        fmt::format("unshare -rm sh -c 'folder=$0 disk=$0/disk drive=$1\n"
                    "mkdir \"$disk\" && mount -t tmpfs -o size=4m none \"$disk\" || exit 77\n{}' {} {}",
                    replaceAll(script, "'", "'\\''"), folder.path(), drive));
}

/// What the drive answered, one line each.
std::vector<std::string> answers(const Finished& finished) {
    return split(trim(finished.output), "\n");
}

TEST(Storage, AFullOrReadOnlyDiskKeepsWhatWasStoredAndSaysSoOnce) {
    const TemporaryFolder folder;
    const Finished finished = onSmallDisk(folder, R"sh(
        echo 'setting wins 5' | $drive --home $disk/home >/dev/null 2>&1
        # Full while the game runs: a tap that stores fails, and the player is told. The answers come back through
        # $folder/said, so the disk fills only once the game has answered that it has settled in the menu.
        mkfifo $folder/said
        { echo 'until scene menu'; echo 'wait 7000'
          read -r answer <&3 && echo "$answer" >&4; read -r answer <&3 && echo "$answer" >&4
          dd if=/dev/zero of=$disk/fill bs=4k 2>/dev/null
          echo 'tap image main_menu/sound-'; echo 'wait 1000'; echo 'until key storage_failed 3000'
          echo 'tap key OK'; echo 'wait 1000'; echo 'tap image main_menu/sound-'; echo 'wait 1000'
          echo 'until key storage_failed 0'; echo 'setting sound'
          exec >&-  # the game ends with its commands, and its last answers follow
          cat <&3 >&4
        } 3<$folder/said 4>$folder/answers | $drive --home $disk/home >$folder/said 2>/dev/null
        cat $folder/answers
        # Full at the start, and read-only: one line, and a failed start. A start that finds room in what the
        # last run left may go on.
        echo 'setting wins' | $drive --home $disk/home || echo "full $?"
        rm $disk/fill
        mount -o remount,ro $disk
        echo 'setting wins' | $drive --home $disk/home >/dev/null || echo "read-only $?"
        mount -o remount,rw $disk
        echo 'setting wins' | $drive --home $disk/home 2>/dev/null
        echo 'setting sound' | $drive --home $disk/home 2>/dev/null
    )sh");
    if (finished.status == 77 || finished.errors.find("unshare") != std::string::npos) {
        GTEST_SKIP() << "cannot mount a file system here: " << finished.errors;
    }
    const std::vector<std::string> lines = answers(finished);
    ASSERT_EQ(lines.size(), 15u) << finished.output << finished.errors;
    EXPECT_EQ(lines[4], R"({"ok":true})") << "the player is told";
    EXPECT_THAT(lines[9], HasSubstr("false")) << "and told only once";
    EXPECT_EQ(lines[10], R"({"ok":true,"value":"1"})");
    EXPECT_THAT(lines[11], testing::AnyOf("full 2", R"({"ok":true,"value":"5"})"));
    EXPECT_EQ(lines[12], "read-only 2");
    EXPECT_EQ(lines[13], R"({"ok":true,"value":"5"})");
    EXPECT_EQ(lines[14], R"({"ok":true,"value":"1"})");

    const std::vector<std::string> errors = split(trim(finished.errors), "\n");
    ASSERT_EQ(errors.size(), lines[11] == "full 2" ? 2u : 1u) << finished.errors;
    EXPECT_THAT(errors.back(), HasSubstr("Read-only file system"));
}

TEST(Storage, AKilledGameKeepsEverySettingThatItConfirmed) {
    const TemporaryFolder folder;
    const std::string drive = std::filesystem::current_path().string() + "/bin/brambek-drive --home " + folder.path();
    const std::string answers = folder.path() + "/answers";
    const std::string pidFile = folder.path() + "/pid";
    {
        // The commands keep coming, so the game is killed in the middle of its writes.
        const std::string script = folder.path() + "/kill.sh";
        writeFileAtomically(script, fmt::format("{{ echo 'until scene menu'; for i in $(seq 1 100000); do "
                                                "echo \"setting wins $i\"; done; }} | "
                                                "sh -c 'echo $$ > {}; exec {} > {} 2>/dev/null'\n",
                                                pidFile, drive, answers));
        Process game("sh " + script);
        ASSERT_TRUE(eventually([&] { return readWholeFile(answers).value_or("").size() > 2000; }));
        ASSERT_EQ(runProgram(fmt::format("kill -KILL {}", trim(readWholeFile(pidFile).value_or("")))).status, 0);
    }
    const std::vector<std::string> confirmed = split(trim(readWholeFile(answers).value_or("")), "\n");
    ASSERT_GT(confirmed.size(), 10u);
    const Finished after = runProgram(drive + " 2>/dev/null", "setting wins\n");
    const auto stored = Json::decode(after.output)["value"].asInt().value_or(0);
    // Each confirmed write is there; one more may have been stored before its answer was written.
    EXPECT_GE(stored, static_cast<int>(confirmed.size()) - 1) << after.output;
    EXPECT_LE(stored, static_cast<int>(confirmed.size()) + 1) << after.output;
}

}  // namespace
}  // namespace brambek
