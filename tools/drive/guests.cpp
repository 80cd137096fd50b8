#include "tools/drive/guests.h"

#include "engine/stage.h"
#include "services/online.h"
#include "toolkit/game.h"
#include "tools/drive/autoplay.h"
#include "tools/drive/command.h"
#include "tools/drive/lobby_sight.h"
#include "tools/drive/world.h"

namespace brambek::drive {
namespace {

constexpr double pauseMs = 600;
constexpr int thinkingFrames = 70;

}  // namespace

Guests::Guests(World& world, int first) : world_(world), first_(first) {
    for (int number = first; number <= world.clientCount(); ++number) {
        setAutoplay(world, world.client(number), true, thinkingFrames);
    }
}

void Guests::step() {
    for (int number = first_; number <= world_.clientCount(); ++number) {
        attend(world_.client(number));
        world_.wait(pauseMs);
    }
}

void Guests::attend(Client& guest) {
    if (!guest.isRunning()) return void(guest.start());
    const Game& game = guest.game();
    const std::string& scene = game.stage.scenes.currentName();
    // The waiting room is a window too, and the one that a guest stays in.
    if (scene == "lobby" && !game.online.currentChannel().empty()) return;
    if (showsWindow(game.stage)) return dismissWindow(world_, guest);
    if (scene == "menu") return tapIfShown(world_, guest, "key", "ONLINE");
    // A table has no such button: its results lead on by themselves.
    if (scene != "lobby") return tapIfShown(world_, guest, "image", "netplay/menu-btn");
    if (const auto table = firstOpenTable(game)) gesture(world_, guest, *table, *table, 0);
}

}  // namespace brambek::drive
