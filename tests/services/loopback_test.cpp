/// The real game and the real stand-in, over real sockets.

#include <gtest/gtest.h>

#include <thread>

#include "engine/stage.h"
#include "services/online.h"
#include "services/visuals.h"
#include "shell/event_dispatcher.h"
#include "shell/player.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "standin/server/resources.h"
#include "standin/server/server.h"
#include "tests/support/games.h"

namespace brambek {
namespace {

// The order of the members matters. The server keeps its database in `data`, and the games need
// the server's ports for their configuration, so folder, server and games are made in this order.
// They are destroyed in reverse, so the games go before the server they talk to.
class Loopback : public testing::Test {
protected:
    std::unique_ptr<standin::Server> startServer(standin::Ports ports) {
        auto started = standin::Server::start({.databasePath = data.path() + "/standin.db",
                                               .readResource = standin::resourcesIn(installedResourceFolder())},
                                              ports);
        // Thrown because this also runs while the members are being built, and gtest's ASSERT
        // macros need a function that returns void.
        if (!started) throw std::runtime_error(started.error());
        return std::move(*started);
    }

    Config configFor(standin::Ports ports) {
        Config config;
        const std::string address = "http://127.0.0.1:" + std::to_string(ports.http);
        config.baseDomains.assign(Config::baseDomainCount, address);
        config.geoAddress = address + "/json/";
        return config;
    }

    /// The virtual clock does not wait for the relay's thread, so each frame gives that a moment.
    bool until(const std::function<bool()>& condition) {
        return games.until([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return condition();
        });
    }

    TemporaryFolder data;
    std::unique_ptr<standin::Server> server = startServer({});
    Games games{{.count = 2, .config = configFor(server->ports()), .realNetwork = true}};
    Game& one = games.game(1);
    Game& two = games.game(2);
    Scope owner;
};

TEST_F(Loopback, AFirstStartMakesAnAccountThatCanDownloadADesign) {
    ASSERT_TRUE(until([&] { return one.session.userInited && two.session.userInited; }));
    // Two games register at the same time and either may be first, so the ids are compared as a
    // sum, which is 200,001 both ways.
    EXPECT_EQ(one.player.userID + two.player.userID, 100'000 + 100'001);
    EXPECT_EQ(one.settings.getNumberSecured("balance"), 10'000);

    games.finishIntro();
    const CardImageID design{24, "1-q"};
    // The design is granted on the server's side, and the game learns of it only by asking for its
    // cards.
    server->withCore([&](standin::Core& core) { core.designs.grant(one.player.userID, design.visual); });
    one.visuals.getUserCards();
    ASSERT_TRUE(until([&] { return one.catalogue.owns(design.visual); }));

    const Visual visual = one.catalogue.find(design.visual).value();
    // The lookup is what starts the download, and repeating it while the picture is on its way is
    // how the end is noticed.
    ASSERT_TRUE(until([&] { return !one.visuals.findCardImage(design, visual.type).isWaiting; }));
    const ImageFile file = one.visuals.findCardImage(design, visual.type).file.value();
    EXPECT_EQ(file.directory, Folder::documents);
    // Loading the file shows that a usable picture came down and not merely a file of that name.
    EXPECT_FALSE(one.stage.pictures.load(file.path, file.directory)->isPlaceholder);
}

TEST_F(Loopback, TwoGamesShareAChannelThroughARestartOfTheRelay) {
    games.finishIntro();
    int reconnected = 0;
    std::map<Game*, Json> lastHeard;
    for (Game* game : {&one, &two}) {
        game->eventDispatcher.on<UserReconnected>(owner, [&] { ++reconnected; });
        game->online.initHub();
        // `game` is captured by value, because the loop variable is gone when the messages arrive.
        // The rest lives as long as the test's body.
        game->online.connectToTheChannel("room", owner, [&, game](const protocol::Envelope& message) {
            if (message.action == protocol::MessageID::chatmessage) lastHeard[game] = message.value;
        });
    }
    // A subscription is not acknowledged, so each repeats its word until the other has it.
    const auto exchange = [&](int word) {
        // The word differs from call to call, so a late message from before the restart cannot
        // pass for one sent after it.
        return until([&] {
            for (Game* game : {&one, &two}) game->online.publish(protocol::MessageID::chatmessage, word);
            return lastHeard[&one] == word && lastHeard[&two] == word;
        });
    };
    ASSERT_TRUE(exchange(1));

    // Noted before the server goes. The games keep the addresses they were given, so the new
    // server must listen on the same ports.
    const standin::Ports ports = server->ports();
    server.reset();
    // Both must have noticed the loss first; otherwise the second exchange could begin while they
    // still take the old connection for a live one.
    ASSERT_TRUE(until([&] { return !one.online.isOnline() && !two.online.isOnline(); }));
    games.wait(3000);
    server = startServer(ports);
    EXPECT_TRUE(exchange(2));
    // The count is shared by both games. It is a lower bound, as a game may need more than one
    // reconnection before things are stable.
    EXPECT_GE(reconnected, 2);
}

}  // namespace
}  // namespace brambek
