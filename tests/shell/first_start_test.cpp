/*
 * Runs a first and a second start over real HTTP against a small local server and compares the
 * exact requests it receives. The first start has to get past two useless addresses, obtain an id
 * and load the player; the second has to recognise the stored id. The server answers by action
 * name and keeps a record that the test empties between the two starts.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <mutex>
#include <thread>

#include "base/strings.h"
#include "shell/account_events.h"
#include "shell/event_dispatcher.h"
#include "shell/player.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "tests/support/games.h"
#include "tests/support/process.h"

namespace brambek {
namespace {

/// Knows the main gateway under "/alive" only, and notes each request to it as "User-Agent | body".
class LoopbackServer {
public:
    // The port is bound before the thread starts listening, so the address is known at once.
    // Waiting until the server runs keeps the first request from coming too early.
    LoopbackServer() {
        server_.set_keep_alive_max_count(1);
        server_.Post(
            "/alive/brambek/gateway.php", [this](const httplib::Request& request, httplib::Response& response) {
                EXPECT_EQ(request.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
                EXPECT_EQ(request.get_header_value("Accept-Language"), "en-US");
                EXPECT_FALSE(request.has_header("Accept") || request.has_header("Accept-Encoding"));
                const std::string action = request.get_param_value("action");
                // A new player gets the id 812, checkUser is confirmed with 1, and any other
                // action gets the player's data with a balance of 250.
                response.body = action == "getNewID" ? "812" : action == "checkUser" ? "1" : R"({"balance": "250"})";
                // Requests are handled on the server's threads while the test reads the list from
                // its own.
                const std::lock_guard lock(mutex_);
                heard_.push_back(request.get_header_value("User-Agent") + " | " + request.body);
            });
        address = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        EXPECT_TRUE(eventually([this] { return server_.is_running(); }));
    }
    // Stopping ends listen_after_bind; without it the destructor of thread_ would wait for the
    // thread forever.
    ~LoopbackServer() { server_.stop(); }

    std::vector<std::string> takeHeard() {
        const std::lock_guard lock(mutex_);
        // Hands over the record and leaves it empty, so each check sees only the requests since
        // the last one.
        return std::exchange(heard_, {});
    }

    std::string address;

private:
    httplib::Server server_;
    std::mutex mutex_;
    std::vector<std::string> heard_;
    // Declared last and so destroyed first: the thread is joined while the server and the record
    // it uses still exist.
    std::jthread thread_;
};

TEST(FirstStart, FailsOverToALiveServerAndIdentifiesTheDevice) {
    LoopbackServer server;
    // Nothing listens on the first address, and the second answers 404.
    const auto config =
        Config::parse(fmt::format(R"({{"baseDomains": ["http://127.0.0.1:1", "{0}", "{0}/alive"]}})", server.address));
    Games games({.config = *config, .realNetwork = true});
    // Has to be in place before the restart, so that the new start finds this identifier.
    games.client().files.write("device_identifier", Folder::documents, "abcdefgh12345");
    games.run("restart");

    Scope listening;
    std::vector<bool> results;
    // Subscribed after the restart, since the game asked for here is the one then running. A
    // single true is expected: the failed addresses are not reported one by one.
    games.game().eventDispatcher.on<CheckConnectionResult>(listening,
                                                           [&](auto& event) { results.push_back(event.result); });
    games.wait(100);

    EXPECT_THAT(results, testing::ElementsAre(true));
    EXPECT_THAT(
        server.takeHeard(),
        testing::ElementsAre("Vostrel Network Agent/1.00 | action=getNewID&playerName=Desktop+%23131080&deviceID=" +
                                 games.game().player.device_id,
                             "Brambek Network Agent/1.00 | "
                             "action=getInfoAboutPlayer&userid=812&country=KZ&ver=6.7&system=2&gcid=1.0.0"));
    // Matches the third of the three configured addresses, the only one that answers as a gateway.
    EXPECT_EQ(games.game().session.baseDomainIndex, 3);
    EXPECT_EQ(games.game().settings.getSetting("username"), "Desktop #131080");
    EXPECT_EQ(games.game().settings.getSettingSecured("balance"), "250");

    // With 812 stored, the second start checks that id instead of asking for a new one, and the
    // chosen country DE replaces KZ in the request.
    games.run("setting selected_country DE \n restart \n wait 100");
    EXPECT_THAT(server.takeHeard(),
                testing::ElementsAre("Brambek Network Agent/1.00 | action=checkUser&userid=812",
                                     "Vostrel Network Agent/1.00 | "
                                     "action=getInfoAboutPlayer&userid=812&country=DE&ver=6.7&system=2&gcid=1.0.0"));
}

}  // namespace
}  // namespace brambek
