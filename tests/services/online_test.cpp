/*
 * Tests the channel connection between two games: delivery over a rough link, finding and mending
 * a broken link, giving up, and the choice of port or proxy. `join` subscribes an instance and
 * collects what it hears, `blockAllBut` decides which connections succeed, and `timeUntilAny`
 * measures how long an event takes. The times are milliseconds of the games' virtual world, so
 * long waits cost little, and they are compared with bounds around the expected delay.
 */
#include "services/online.h"

#include "platform/tcp.h"
#include "shell/account_events.h"
#include "tests/services/connected_games.h"

namespace brambek {
namespace {

using protocol::Envelope;
using protocol::MessageID;
using testing::ElementsAre;

/// A connection that stays in one state and takes nothing.
class StuckSocket final : public TcpSocket {
public:
    explicit StuckSocket(State state) : state_(state) {}
    State state() override { return state_; }
    std::size_t send(std::string_view) override { return 0; }
    std::size_t receive(std::string&, std::size_t) override { return 0; }
    std::string error() const override { return "refused & gone"; }

private:
    State state_;
};

class OnlineTest : public ConnectedGames {
protected:
    OnlineTest() : ConnectedGames(2) {}

    // A failed assertion leaves this helper but not the test that called it. Pings are left out,
    // so an inbox can be compared with exactly what was said.
    void join(Online& online, std::vector<Json>& inbox) {
        ASSERT_TRUE(online.initHub());
        online.connectToTheChannel("room", owner, [&inbox](const Envelope& message) {
            if (message.action != MessageID::ping) inbox.push_back(message.value);
        });
    }

    /// Only connections to `reachable` work from now on; all attempts are listed in `attempts`.
    void blockAllBut(std::string reachable, TcpSocket::State state = TcpSocket::State::closed) {
        // Captures by value, since the link keeps this function after `blockAllBut` has returned.
        // A null result lets the link connect as usual; an empty `reachable` matches no
        // "host:port", so it blocks all attempts.
        link.interceptConnect = [=, this](const std::string& host, int port) -> std::unique_ptr<TcpSocket> {
            attempts.push_back(host + ":" + std::to_string(port));
            return attempts.back() == reachable ? nullptr : std::make_unique<StuckSocket>(state);
        };
    }

    /// How long it takes until there is an event in the list.
    double timeUntilAny(const auto& events) {
        // The list must still be empty at this point: if an event is already there, the wait ends
        // at once and the time says nothing.
        const double start = games.world().time();
        EXPECT_TRUE(games.until([&] { return !events.empty(); }, 120'000));
        return games.world().time() - start;
    }

    drive::Link& link = games.client().link;
    Online& mine = game.online;
    Online& theirs = games.game(2).online;
    std::vector<Json> myInbox;
    std::vector<Json> theirInbox;
    std::vector<std::string> attempts;
    const std::vector<UserReconnected>& reconnections = heard<UserReconnected>();
    const std::vector<TryingToReconnect>& failures = heard<TryingToReconnect>();
    const std::vector<UserDisconnected>& giveUps = heard<UserDisconnected>();
};

TEST_F(OnlineTest, MessagesArriveWholeAndInOrderOverALinkThatSplitsAndDelays) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        // The two ends get different seeds, so their links do not split and delay in step.
        link.roughen(seed);
        games.client(2).link.roughen(~seed);
        theirInbox.clear();
        join(theirs, theirInbox);
        ASSERT_TRUE(games.until([&] { return theirs.isOnline(); }));

        // All of this is said before the connection stands, and it is closed before a byte has left.
        join(mine, myInbox);
        std::vector<Json> said;
        for (int i = 0; i < 10; ++i) {
            // The text holds a line break, letters of more than one byte and what looks like the
            // marks around a message, none of which may cut it short.
            said.push_back(Json::object({{"n", i}, {"text", "привет\n__JSON__END____JSON__START__"}}));
            EXPECT_TRUE(mine.publish(MessageID::chatmessage, said.back()));
        }
        // The ten messages are still waiting, so closing has to let them out first, while a
        // message published after it is refused.
        mine.closeConnection();
        EXPECT_FALSE(mine.publish(MessageID::chatmessage));
        games.wait(3000);
        EXPECT_EQ(theirInbox, said) << seed;
    }
}

TEST_F(OnlineTest, OwnMessagesStayOutAndAListenerMayCloseItsConnection) {
    int heardCount = 0;
    mine.initHub();
    mine.connectToTheChannel("room", owner, [&](const Envelope&) {
        ++heardCount;
        mine.closeConnection(true);
    });
    mine.publish(MessageID::chatmessage);
    // A minute gives the pings time to run. A message echoed to its sender would have closed the
    // connection by then.
    games.wait(60'000);
    EXPECT_TRUE(mine.isOnline() && reconnections.empty());

    join(theirs, theirInbox);
    theirs.publish(MessageID::game_closed);
    // The listener closes on the first message, so the second must not reach it, even if both
    // arrive together.
    theirs.publish(MessageID::game_closed);
    settle();
    EXPECT_EQ(heardCount, 1);
    EXPECT_FALSE(mine.reConnectToTheChannel());
}

TEST_F(OnlineTest, ABrokenLinkIsFoundByThePingAndMendedWhateverTheOtherInstanceDoes) {
    join(mine, myInbox);
    join(theirs, theirInbox);
    games.wait(2600);
    link.setUp(false);
    link.setUp(true);
    // Closes the second instance over and over while the first one is mending its link, so that
    // any state shared by the two would show.
    games.world().framed.connect(owner, [&] { game.onlineSecond.closeConnection(); });

    EXPECT_NEAR(timeUntilAny(reconnections), 11'000, 200);
    theirs.publish(MessageID::chatmessage, 5);
    settle();
    // The test did not join again, so the 5 arrives only if the mended connection has subscribed
    // to the channel by itself.
    EXPECT_THAT(myInbox, ElementsAre(5));
    EXPECT_TRUE(failures.empty());
}

TEST_F(OnlineTest, GivesUpAfterFiftySecondsOfFailedAttempts) {
    join(mine, myInbox);
    settle();
    link.setUp(false);
    EXPECT_THAT(timeUntilAny(giveUps), testing::AllOf(testing::Gt(50'000), testing::Lt(60'000)));
    const std::size_t failed = failures.size();
    EXPECT_GT(failed, 5U);

    games.wait(20'000);
    // After giving up no more attempts are made: twenty seconds add no failure, and it takes an
    // explicit call to start again.
    EXPECT_EQ(failures.size(), failed);
    link.setUp(true);
    mine.reconnectToTheLastConnectedChannel();
    games.wait(20'000);
    EXPECT_TRUE(mine.isOnline());
    EXPECT_EQ(giveUps.size(), 1U);
}

TEST_F(OnlineTest, AnAttemptFailsAfterThreeSecondsWithoutAConnectionOrASubscription) {
    // `connecting` stands for a connection that never comes about, `open` for one that stands but
    // takes no bytes, so the subscription cannot leave. The checks at 2900 and 3100 ms enclose the
    // limit of three seconds.
    for (const auto state : {TcpSocket::State::connecting, TcpSocket::State::open}) {
        link.requests.clear();
        blockAllBut("", state);
        join(mine, myInbox);
        games.wait(2900);
        EXPECT_TRUE(games.sent("logTideError").empty());
        games.wait(200);
        EXPECT_EQ(games.sent("logTideError").size(), 1U);
        EXPECT_FALSE(mine.isOnline());
    }
    timeUntilAny(failures);
}

TEST_F(OnlineTest, FailedAttemptsGoRoundThePortsAndAreReported) {
    // The list mixes numbers and text, and both must be understood. Starting from the stored port
    // 2, the attempts go to 3 and then round to 1, which works and is stored as the last active
    // port.
    games.answer("getPortsApp", R"([1, "2", 3])");
    game.settings.setSetting("last_active_port", 2);
    mine.getAvailablePorts();
    settle();
    blockAllBut("127.0.0.1:1");
    join(mine, myInbox);

    timeUntilAny(reconnections);
    EXPECT_THAT(attempts, ElementsAre("127.0.0.1:2", "127.0.0.1:3", "127.0.0.1:1"));
    EXPECT_EQ(game.settings.getInt("last_active_port"), 1);
    // The first report is about the first attempt, port 2. The "&" of the socket's error arrives
    // as "amp;".
    const Json report = Json::decode(games.sent("logTideError").at(0).get("json").value());
    EXPECT_EQ(report["message"], "refused amp; gone");
    EXPECT_EQ(report["port"], 2);
}

TEST_F(OnlineTest, OnceAProxyHasWorkedBothInstancesUseTheirOwn) {
    game.eventDispatcher.dispatch(UpdateNodeProxy{"table-proxy", 80, false});
    game.eventDispatcher.dispatch(UpdateNodeProxy{"lobby-proxy", 81, true});
    blockAllBut("table-proxy:80");
    join(mine, myInbox);
    timeUntilAny(reconnections);
    // The second instance goes straight to its own proxy and skips the direct address, because the
    // first one has got through by proxy. Whether its connection succeeds does not matter here,
    // only where it was tried.
    join(game.onlineSecond, myInbox);
    EXPECT_THAT(attempts, ElementsAre("127.0.0.1:1337", "table-proxy:80", "lobby-proxy:81"));
}

TEST_F(OnlineTest, AChannelThatWasLeftIsRejoinedOnlyOnRequest) {
    link.setUp(false);
    join(mine, myInbox);
    settle();
    mine.disconnectFromTheChannel();
    link.setUp(true);
    // The link works again, so only the decision to leave keeps the instance offline.
    games.wait(10'000);
    EXPECT_FALSE(mine.isOnline());

    // The channel is still known after leaving, so no name is needed, and the connection stands
    // about half a second later.
    EXPECT_TRUE(mine.reConnectToTheChannel());
    EXPECT_NEAR(timeUntilAny(reconnections), 500, 50);
    EXPECT_EQ(mine.currentChannel(), "room");
}

}  // namespace
}  // namespace brambek
