/*
 * Checks the text commands that drive a game: how a line splits into words, which commands are
 * refused, how a target is found among the nodes on the stage, and that drags, typing and a cut
 * link reach the game. The tests put nodes on the stage of a `Games` game, run command lines
 * joined by newlines, and then read either what the nodes' handlers recorded or the reply to
 * `look`. Game time passes as commands such as `wait` and `drag` ask for it, so the reply's `time`
 * shows what a command cost.
 */
#include <gmock/gmock.h>

#include "engine/container.h"
#include "engine/shape.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "engine/text_field.h"
#include "shell/fonts.h"
#include "shell/player.h"
#include "shell/translation.h"
#include "tests/support/games.h"
#include "tools/drive/driver.h"

namespace brambek {
namespace {

using Words = std::vector<std::string>;

TEST(Drive, SplitsWordsAsAShellDoes) {
    // In double quotes a backslash is dropped before a quote but stays before `d`; in single
    // quotes it is an ordinary character. Pieces that touch make one word, so `c"d e"f` gives `cd
    // ef`, and `#` opens a comment at the start of a word but not inside `g#h`. An empty pair of
    // quotes still gives a word.
    const std::pair<const char*, Words> cases[] = {
        {"  tap\tkey  PLAY\r", {"tap", "key", "PLAY"}},
        {R"(type "a 'b' \"c\" \d" '\ #' '')", {"type", R"(a 'b' "c" \d)", R"(\ #)", ""}},
        {R"(a\ b c"d e"f g#h # i)", {"a b", "cd ef", "g#h"}},
        {"# only this", {}},
    };
    for (const auto& [line, words] : cases) EXPECT_EQ(drive::splitCommand(line).valueOr({"failed"}), words);
    EXPECT_FALSE(drive::splitCommand("type 'open"));
}

TEST(Drive, RefusesBadCommandsWithoutMovingTheClock) {
    Games games;
    for (const char* line : {"wait", "wait -1", "wait soon", "until scene menu never", "tap at 1", "tap key absent",
                             "tap at 1 2 3", "drag at 1 2 3", "type hello", "link down", "@2 look", "@1", "@x look",
                             "scene nowhere", "skip 1 moons", "sql nonsense", "shot /dev/null/a.png"}) {
        EXPECT_EQ(games.attempt(line)["ok"], false) << line;
    }
    // Read once after all the refusals, so a command that ran even one frame before it failed
    // would show here.
    EXPECT_EQ(games.run("look")["time"], 0);
}

struct Screenful : testing::Test {
    Text& addText(Group& parent, std::string_view text, Vec2 at) {
        Text& node = parent.newText(text, at, {std::string(PTSERIF), 30});
        // The handler keeps its own copy of `at`, and that place is how a test tells which text
        // was tapped; texts to be told apart need different places.
        node.onTap([this, at] { tappedAt = at; });
        return node;
    }

    Games games;
    Group& root = games.game().stage.root();
    Vec2 tappedAt;
};

TEST_F(Screenful, ATargetIsTheFrontmostMatchThatShows) {
    addText(root, "Some word", {100, 100});
    addText(root, "word", {200, 200});
    addText(root, "word", {300, 300}).alpha = 0;
    addText(root, "word", {-500, 300});
    addText(root.add<Container>(Vec2{50, 50}), "word", {400, 400});
    // Three of the later texts drop out: one is transparent, one lies left of the screen, and one
    // is at 400, 400 in a container that clips to 50 by 50. That leaves the text at 200, 200, in
    // front of `Some word`.
    games.run("tap text word");
    EXPECT_EQ(tappedAt, Vec2(200, 200));
    EXPECT_EQ(games.run("look")["nodes"].size(), 3u) << "two texts and the logo";

    // With a shape that blocks touches over the text at 200, 200, `word` falls to `Some word`
    // behind it, which contains it.
    root.newRect({200, 200}, {50, 50}).blockTouches();
    games.run("tap text 'Some w' \n tap text word");
    EXPECT_EQ(tappedAt, Vec2(100, 100));
}

TEST_F(Screenful, FindsATextByItsKeyOrItsWording) {
    const Translation& translation = games.game().translation;
    addText(root, "anything", {100, 100}).key = "yes";
    addText(root, translation["cancel"], {200, 200});
    // The wording may be followed by `: 500`, but not by letters that run straight on, as in the
    // next text; so `key bet` is found and `key no` is not.
    addText(root, translation["bet"] + ": 500", {300, 300});
    addText(root, translation["no"] + "thing", {400, 400});
    // Three texts in one place are read together as `word by word`, so a phrase may cross from one
    // node to the next.
    for (const char* word : {"word", "by", "word"}) addText(root, word, {500, 500});

    for (const char* target : {"key yes", "key cancel", "key bet", "text 'd by word'"}) {
        EXPECT_TRUE(games.sees(target)) << target;
    }
    for (const char* target : {"key no", "key PLAY", "text 'by by'"}) EXPECT_FALSE(games.sees(target)) << target;
    // After the intro's logo, which is drawn, unseen, from the start.
    EXPECT_EQ(games.run("look")["nodes"][2]["key"], "cancel");
}

TEST_F(Screenful, APictureIsKnownByItsWholeFileName) {
    root.newImage("images/btn-def", {100, 100});
    EXPECT_TRUE(games.sees("image images/btn-def.png"));
    EXPECT_FALSE(games.sees("image btn-def@2x.png"));
    EXPECT_EQ(games.run("look")["nodes"][1]["image"], "images/btn-def.png");
}

TEST_F(Screenful, DragsAndTypesThroughTheRealInput) {
    std::vector<Touch> touches;
    root.newRect({500, 500}, {900, 900}).onTouch([&](const Touch& touch) { return touches.push_back(touch), true; });
    TextField& field = root.add<TextField>();
    // `type` names no field: the text goes to the one in focus, and with none the command is
    // refused.
    field.focus();

    games.run("drag at 100 100 400 700 500 \n type Привет, мир! \n backspace");
    EXPECT_EQ(touches.size(), 32u);
    EXPECT_EQ(touches.back().phase, TouchPhase::ended);
    // The drag's 500 is the whole of it: typing and the backspace take no game time.
    EXPECT_EQ(games.run("look")["time"], 500);
    EXPECT_EQ(field.text(), "Привет, мир");
}

TEST(Drive, ACutLinkFailsOneGamesRequestsAndSockets) {
    Games games({.count = 2, .standin = true});
    // Opened before the cut, so the test sees an existing connection close as well as requests
    // fail.
    const auto socket = games.client(2).link.connect("relay", 1);
    games.run("@2 link down \n wait 500 \n @2 link up");
    EXPECT_NE(games.game(1).player.userID, 0);
    EXPECT_EQ(games.game(2).player.userID, 0);
    EXPECT_EQ(socket->send("x"), 0u);
    EXPECT_EQ(socket->state(), TcpSocket::State::closed);

    // Bringing the link up did not sign the second game in by itself; a restart makes it ask
    // again, now with a link.
    games.run("@2 restart \n wait 500");
    EXPECT_NE(games.game(2).player.userID, 0);
}

}  // namespace
}  // namespace brambek
