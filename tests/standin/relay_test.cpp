/*
 * Feeds raw bytes into the relay, as sockets would, and reads back what it holds for the
 * connections. Connections come from the fixture's subscribe or from open, bytes go in through
 * receive, and takeOutput empties what is waiting, so a later take shows just what came since.
 */
#include "tests/standin/standin_fixture.h"

namespace brambek::standin {
namespace {

using protocol::frameOf;
using RelayTest = StandinFixture;

TEST_F(RelayTest, HandsAFrameUnchangedToItsChannelHoweverItArrives) {
    Relay& relay = core->relay;
    const auto listener = subscribe("a");
    const auto stranger = subscribe("b");
    const auto sender = relay.open();
    const std::string frame = frameOf("{ \"not\":\r\n  an envelope }");
    // One byte per call makes the relay piece both subscription and frame together across calls.
    for (const char byte : protocol::subscribeText("a") + frame) relay.receive(sender, {&byte, 1});

    EXPECT_EQ(relay.takeOutput(sender), frame);
    // The sender leaves before the listener reads, so a frame already passed on must outlive its
    // sender.
    relay.close(sender);
    EXPECT_EQ(relay.takeOutput(listener), frame);
    EXPECT_EQ(relay.takeOutput(stranger), "");
}

TEST_F(RelayTest, DropsAFrameThatAGameWouldTakeForTheServers) {
    const auto connection = subscribe("a");
    // With its line breaks removed, the last text ends its own frame early and starts another one
    // from the server.
    for (const char* json : {R"({"o":"server"})", R"({"o":"s\u0065rver"})", "{\"o\":\"ser\nver\"}",
                             "1__JSON__E\nND____JSON__ST\nART__{\"o\":\"server\"}"}) {
        core->relay.receive(connection, frameOf(json));
        EXPECT_EQ(core->relay.takeOutput(connection), "") << json;
    }
}

TEST_F(RelayTest, ClosesAConnectionThatSendsNonsense) {
    const std::string endless(protocol::maxFrameBytes + 1, 'x');
    for (const std::string& bytes :
         {std::string("GET / HTTP/1.1"), "__SUBSCRIBE__" + endless, protocol::subscribeText(endless),
          protocol::subscribeText("a") + "__JSON__START__" + endless}) {
        const auto connection = core->relay.open();
        core->relay.receive(connection, bytes);
        EXPECT_FALSE(core->relay.isOpen(connection)) << bytes.substr(0, 50);
    }
}

TEST_F(RelayTest, CutsOffOnlyTheSubscriberThatDoesNotRead) {
    const auto deaf = subscribe("a");
    const auto sender = subscribe("a");
    const std::string frame = frameOf(std::string(100'000, 'x'));
    for (std::size_t sent = 0; sent <= Relay::maxBacklogBytes; sent += frame.size()) {
        core->relay.receive(sender, frame);
        // The sender gets its own frames back and must empty them, or its backlog would grow like
        // the deaf one's.
        core->relay.takeOutput(sender);
    }
    EXPECT_FALSE(core->relay.isOpen(deaf));
    EXPECT_TRUE(core->relay.isOpen(sender));
}

}  // namespace
}  // namespace brambek::standin
