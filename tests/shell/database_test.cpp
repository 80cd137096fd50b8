/*
 * Starts the whole app on a temporary folder and checks how it copes with a damaged, unopenable,
 * half-filled or resourceless store. Every start in a test uses the same folder, so each one meets
 * the files the previous one left. Results are read from the files, from the database itself and
 * from the game's list of problems.
 */
#include "shell/database.h"

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>

#include "app/app.h"
#include "base/problems.h"
#include "engine/stage.h"
#include "platform/headless.h"
#include "shell/config.h"
#include "shell/dictionary.h"
#include "shell/settings.h"
#include "shell/translation.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/game.h"

namespace brambek {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The folder is declared before the platform that is built on its path, so it is created first and
// removed last.
struct Home : testing::Test {
    Home() { outside.files.prepare(); }
    auto start() { return App::start(outside.platform(), {}, {}); }

    TemporaryFolder folder;
    HeadlessPlatform outside{FolderPaths::under(folder.path(), BRAMBEK_RESOURCES)};
};

TEST_F(Home, ADamagedDatabaseIsSetAsideAndTheGameStarts) {
    ASSERT_TRUE(start());
    const std::string sound = outside.files.read("data.db", Folder::documents).value();
    // Three kinds of damage: no database at all, one cut in half, and one with only its first 4096
    // bytes intact. The numbered names keep an earlier copy from being overwritten by a later one.
    const std::pair<const char*, std::string> damages[] = {
        {"data.db.damaged", std::string(5000, 'x')},
        {"data.db.damaged2", sound.substr(0, sound.size() / 2)},
        {"data.db.damaged3", sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xFF')},
    };
    for (const auto& [keptAs, content] : damages) {
        outside.files.write("data.db", Folder::documents, content);
        const auto app = start();
        ASSERT_TRUE(app) << app.error();
        // The default value is back, so a fresh database was filled in place of the damaged one.
        EXPECT_EQ((*app)->game().settings.getSetting("ai_difficulty"), "3");
        // Compared inside EXPECT_TRUE so that a failure does not print thousands of raw bytes.
        EXPECT_TRUE(outside.files.read(keptAs, Folder::documents) == content) << keptAs;
    }
}

TEST_F(Home, AStoreThatCannotBeOpenedIsAnErrorAndIsLeftAlone) {
    // A folder under the database's name cannot be opened as one. It must not be renamed like a
    // damaged file, so it stays the only entry.
    outside.files.makeFolder("data.db", Folder::documents);
    EXPECT_THAT(start().error(), HasSubstr("data.db"));
    EXPECT_THAT(outside.files.list("", Folder::documents), testing::ElementsAre("data.db"));
}

TEST_F(Home, AFirstStartThatFailsHalfwayStoresNothing) {
    const auto documents = openDocuments(outside.files);
    (*documents)->exec("CREATE TRIGGER full BEFORE INSERT ON cards_dict BEGIN SELECT RAISE(ABORT, 'full'); END");
    EXPECT_FALSE(start());
    EXPECT_EQ((*documents)->execAndGet("SELECT count(*) FROM settings").getInt(), 0);
}

TEST_F(Home, TheGameStartsWithoutItsResourcesAndSaysWhatIsMissing) {
    // Documents still go to a real folder; only the resource path leads nowhere.
    HeadlessPlatform bare(FolderPaths::under(folder.path(), folder.path() + "/nowhere"));
    const auto app = App::start(bare.platform(), {}, {});
    ASSERT_TRUE(app) << app.error();
    Game& game = (*app)->game();
    // Runs one frame before the problems are read.
    game.stage.frame();

    EXPECT_EQ(game.dictionary.getAnecdote(), " ");
    EXPECT_EQ(game.translation["yes"], "");
    for (const char* missing : {"data.db", "sounds/win.mp3", "tarnwick", "text yes"}) {
        EXPECT_THAT(game.problems.list(), Contains(HasSubstr(missing)));
    }
}

}  // namespace
}  // namespace brambek
