/*
 * Treats the input as replies from the server. The bytes go first to the separate readers, whole
 * and line by line, and then to a running game whose requests are intercepted and answered with
 * those lines. The game is shared between inputs, so each run restarts it, walks through several
 * scenes and compares the count of unhandled errors with the count before.
 */
#include <memory>

#include "base/form.h"
#include "base/strings.h"
#include "engine/stage.h"
#include "services/account_status.h"
#include "services/friends_records.h"
#include "services/gateway.h"
#include "services/visuals.h"
#include "tests/fuzz/check.h"
#include "tests/fuzz/harnesses.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/driver.h"
#include "tools/drive/world.h"

namespace brambek::fuzz {
namespace {

/// The readers that can be reached without a game.
void readEverywhere(std::string_view body) {
    const Reply reply{.status = 200, .body = std::string(body)};
    (void)reply.number();
    (void)reply.integer();
    const Json json = reply.json();
    (void)readPresent(json);
    (void)readVisualType(json);
    (void)readStars(json);
    (void)readGiftOrder(json);
    (void)readUserList(json);
    (void)readUserProfile(json);
    (void)readUserChat(json);
    (void)readChatMessages(json);
    (void)readUserIDs(json);
    (void)readFriendsBanner(json);
    (void)readReceivedGifts(json);
    (void)readGiftCatalogue(json);
}

/// One game for all inputs, since a start costs far more than a reply. Each input starts it again.
struct Player {
    Player() {
        auto started = drive::World::start({
            .launch = {FolderPaths::under(home.path(), installedResourceFolder()), {}, "en", {1366, 768}},
        });
        check(static_cast<bool>(started), "the game does not start");
        world = std::move(*started);
    }

    // Declared before the world so that it is destroyed after it: the game's folder exists as long
    // as the game does.
    TemporaryFolder home;
    std::unique_ptr<drive::World> world;
};

// The game starts at the first call, so inputs for other harnesses don't pay for it.
drive::World& world() {
    static Player player;
    return *player.world;
}

// Other problems are not counted, since a game may well complain about a senseless reply.
int unhandledErrors(const drive::Client& client) {
    int count = 0;
    for (const std::string& problem : client.problems()) count += problem.starts_with("unhandled error");
    return count;
}

}  // namespace

void gatewayReplies(std::string_view bytes) {
    readEverywhere(bytes);

    // Each request, whatever it is for, gets the next line as its reply.
    std::vector<std::string> bodies = split(bytes, "\n");
    // The intercept takes a remainder by the number of bodies, which must not be zero.
    if (bodies.empty()) bodies.emplace_back();
    for (const std::string& body : bodies) readEverywhere(body);
    drive::Client& client = world().client(1);
    client.link.intercept = [bodies, next = std::size_t{0}](const HttpRequest&) mutable {
        return std::optional<HttpResponse>(HttpResponse{.status = 200, .body = bodies.at(next++ % bodies.size())});
    };
    const int before = unhandledErrors(client);
    for (const std::string_view line :
         {"restart", "wait 8000", "scene lobby", "wait 3000", "scene shop", "wait 2000", "scene friends", "wait 3000",
          "scene levelrewards", "wait 2000", "scene menu", "wait 1000"}) {
        (void)drive::execute(world(), line);
    }
    check(unhandledErrors(client) == before, "a reply raised an unhandled error");
}

}  // namespace brambek::fuzz
