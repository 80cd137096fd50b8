/*
 * Drives a chat panel inside a running game. Messages come in through the game's event dispatcher,
 * while taps and typing are given as commands. The callback handed to the panel collects what it
 * publishes, so a test can compare what leaves the panel with what it shows and counts.
 */
#include "screens/chat/chat_panel.h"

#include <gmock/gmock.h>

#include "shell/event_dispatcher.h"
#include "tests/support/games.h"

namespace brambek::chat {
namespace {

using testing::ElementsAre;

struct ChatPanelTest : testing::Test {
    ChatPanelTest() {
        games.wait(100);
        panel = &build();
    }

    // Each call puts a further host and panel on the stage and leaves the earlier one there, as
    // when a player moves on to another table. The panel belongs to the stage; the fixture only
    // points to it.
    ChatPanel& build() {
        View& host = games.game().stage.root().add<View>(games.game());
        return init(host, [this](std::string_view text, std::int64_t) { published.emplace_back(text); });
    }

    void receive(std::string_view value) {
        games.game().eventDispatcher.dispatch(readChatMessage(Json::decode(value)));
    }
    void toggle() { games.run("tap image modules/chat/chat-icon \n wait 400"); }

    Games games{{.standin = true}};
    std::vector<std::string> published;
    ChatPanel* panel = nullptr;
};

TEST(ChatText, OnlyAnExactTextIsASmile) {
    EXPECT_EQ(smileOf("smile-7"), 7);
    EXPECT_EQ(smileOf("smile-30"), 30);
    // Numbers outside 1 to 30 are ordinary text, and so is any other spelling of a valid one, such
    // as a leading zero or a stray space.
    for (const char* text : {"smile-0", "smile-31", "smile-7 ", "smile-07", "smile-7.0", "smile-", " smile-7"}) {
        EXPECT_FALSE(smileOf(text)) << text;
    }
}

TEST(ChatText, AnAuthorIsAWholeNumberOrNobody) {
    // A number in quotes counts as a number.
    EXPECT_EQ(readChatMessage(Json::decode(R"({"uID": "12"})")).uID, 12);
    for (const char* value : {R"({"uID": "../../data.db"})", R"({"uID": 1.5})", R"({"uID": -3})", "[]"}) {
        EXPECT_FALSE(readChatMessage(Json::decode(value)).uID) << value;
    }
}

TEST_F(ChatPanelTest, CountsWhatArrivesWhileItIsClosed) {
    for (int i = 0; i < 3; ++i) receive(R"({"text": "hi", "n": "Ann", "uID": 5})");
    EXPECT_EQ(panel->messageUnviewed(), 3);
    toggle();
    receive(R"({"text": "seen at once", "n": "Ann", "uID": 5})");
    // Opening the panel cleared the three, and a message that arrives while it is open is not
    // counted.
    EXPECT_EQ(panel->messageUnviewed(), 0);

    // A tap beside the panel closes it, so the next message counts from zero again.
    games.run("tap at 100 100 \n wait 400");
    receive(R"({"text": "later", "n": "Ann", "uID": 5})");
    EXPECT_EQ(panel->messageUnviewed(), 1);
}

TEST_F(ChatPanelTest, PublishesWhatWasTypedAndShowsItMasked) {
    toggle();
    games.run(
        "tap image modules/chat/chat-send-btn \n tap at 1060 655 \n type \"bullshit, SHIT, fuck\" \n enter \n wait "
        "400");
    // The send button was tapped before anything was typed, and an empty field sends ";-)".
    EXPECT_THAT(published, ElementsAre(";-)", "bullshit, SHIT, fuck"));
    // Only the shown text is masked, also within a longer word; the word in capitals stays.
    EXPECT_TRUE(games.sees("text \"bull@#$&%, SHIT, @#$&%\""));
    EXPECT_EQ(panel->messagesArray().size(), 3u);
}

TEST_F(ChatPanelTest, AUsedSmileComesFirstInTheNextRun) {
    toggle();
    games.run("tap at 1049 574");
    EXPECT_THAT(published, ElementsAre("smile-3"));
    games.run("restart \n wait 100");
    // The use was stored before the restart, since the new run already lists smile 3 first.
    EXPECT_EQ(games.game().chat.smilesByUse().front(), 3);
}

TEST_F(ChatPanelTest, AReportedAuthorIsDroppedAtLaterTablesToo) {
    toggle();
    receive(R"({"text": "rude", "n": "Bob", "uID": 6})");
    games.run("wait 600 \n tap at 1304 405 \n until key report_user \n wait 300 \n tap key yes \n wait 600");

    ChatPanel& next = build();
    receive(R"({"text": "ruder", "n": "Bob", "uID": 6})");
    // The second panel never saw the report, so the dropped author is remembered outside the
    // panel.
    EXPECT_EQ(next.messageUnviewed(), 0);

    receive(R"({"text": "hello", "n": "Ann", "uID": 5})");
    EXPECT_EQ(panel->messagesArray().size(), 2u) << "the retired panel hears nothing";
    panel->remove();
    receive(R"({"text": "again", "n": "Ann", "uID": 5})");
    // Both of Ann's messages count and Bob's does not. Removing the old panel must not cut off the
    // new one.
    EXPECT_EQ(next.messageUnviewed(), 2);
}

}  // namespace
}  // namespace brambek::chat
