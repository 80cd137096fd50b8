/*
 * Reports on a game without playing it: what its screen shows, its settings and problems, and what
 * frames cost. Most commands read one client and answer in JSON, but those that time something
 * also run frames of the whole world. Costs come from the wall clock and not from the games' own
 * time, so they differ from run to run even when the games do the same.
 */
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>

#include "app/intro.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/pictures.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/stage.h"
#include "shell/settings.h"
#include "toolkit/game.h"
#include "tools/drive/command.h"
#include "tools/drive/sight.h"
#include "tools/drive/world.h"

namespace brambek::drive {
namespace {

// A steady clock, so a change of the system's time during a measurement cannot bend the difference
// of two readings.
double wallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The second number in statm is the resident size in pages. With pages of 4096 bytes, 25600 of
// them make 100 MB. Where the file cannot be read the answer is 0.
double residentMb() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return std::round(resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20));
}

/// One frame of every game, with this one drawn as a window would draw it. Its cost on the wall clock.
double drawnFrame(Call& call) {
    // The cost includes the frames of the other games, so it grows with their number, although
    // only this one is drawn.
    const double start = wallMs();
    call.world.frame();
    call.client.renderer().drawAndFinish();
    return wallMs() - start;
}

Answer waysMet(Call& call) {
    Json texts = Json::array();
    for (const Way& way : call.client.renderer().waysMet()) texts.push(way.text());
    return Json::object({{"ways", std::move(texts)}});
}

Answer open(Call& call) {
    Stage& stage = call.client.stage();
    if (!stage.scenes.has(call.words[0])) return Failure{fmt::format("there is no scene '{}'", call.words[0])};
    // Lets the game's clock pass the intro before leaving the scene, with a limit of twice its
    // length. The result is not looked at: after the limit the command goes on all the same.
    call.world.until([&] { return stage.now() > introTime + Stage::frameMs; }, 2 * introTime);
    // Drawn before the clock starts, so that drawing still due for the old scene is not charged to
    // the new one.
    drawnFrame(call);
    const double start = wallMs();
    stage.scenes.gotoScene(call.words[0]);
    const double made = wallMs() - start;
    call.world.frame();
    // Each reading counts from the same start, so the earlier parts are taken off: readings of 12,
    // 20 and 25 ms give 12 to create, 8 for the frame and 5 to draw.
    const double framed = wallMs() - start - made;
    call.client.renderer().drawAndFinish();
    const double drawn = wallMs() - start - made - framed;
    const auto tenths = [](double value) { return std::round(value * 10) / 10; };
    return Json::object({{"ms", tenths(made + framed + drawn)},
                         {"createMs", tenths(made)},
                         {"frameMs", tenths(framed)},
                         {"drawMs", tenths(drawn)}});
}

Answer measure(Call& call) {
    // Text that is no number becomes 0 and is refused with the other counts below 1, which also
    // keeps the mean from dividing by zero.
    const int frames = parseInt(call.words[0]).value_or(0);
    if (frames < 1) return call.misuse();
    double total = 0;
    double worst = 0;
    for (int i = 0; i < frames; ++i) {
        const double ms = drawnFrame(call);
        total += ms;
        worst = std::max(worst, ms);
    }
    const Pictures& pictures = call.client.stage().pictures;
    const auto tenths = [](double value) { return std::round(value * 10) / 10; };
    return Json::object({{"meanMs", tenths(total / frames)},
                         {"worstMs", tenths(worst)},
                         {"textures", pictures.count()},
                         {"textureMb", tenths(static_cast<double>(pictures.memoryUsed()) / (1 << 20))},
                         {"residentMb", residentMb()}});
}

Answer look(Call& call) {
    return Json::object({{"scene", call.client.stage().scenes.currentName()},
                         {"time", std::round(call.world.time())},
                         {"nodes", describeScreen(call.client.game())}});
}

Answer setting(Call& call) {
    Settings& settings = call.client.game().settings;
    // Writes before it reads, so the answer to a write is what the settings now hold and not an
    // echo of the word given.
    if (call.words.size() == 2) settings.setSetting(call.words[0], call.words[1]);
    return Json::object({{"value", settings.getSetting(call.words[0])}});
}

Answer secured(Call& call) {
    return Json::object({{"value", call.client.game().settings.getSettingSecured(call.words[0])}});
}

Answer problems(Call& call) {
    return Json::object({{"problems", Json::arrayOf(call.client.problems())}});
}

Answer noProblems(Call& call) {
    // Looks at the games of the whole world, whichever one the call addresses, and stops at the
    // first with a problem. Their numbers start at 1.
    for (int number = 1; number <= call.world.clientCount(); ++number) {
        const auto found = call.world.client(number).problems();
        if (!found.empty()) return Failure{fmt::format("game {}: {}", number, join(found, "; "))};
    }
    return done();
}

Answer shot(Call& call) {
    const auto picture = call.client.renderer().capture();
    if (!picture) return Failure{picture.error()};
    const std::string png = encodePng(*picture);
    // An empty encoding counts as a failure before the file is touched, so an earlier picture of
    // that name stays.
    if (png.empty() || !writeFileAtomically(call.words[0], png)) return Failure{"cannot write " + call.words[0]};
    return done();
}

}  // namespace

std::vector<Command> inspectionCommands() {
    return {
        {"look", "", 0, 0, look, "The scene, the time, and each visible text and picture"},
        {"setting", "NAME [VALUE]", 1, 2, setting, "Reads or writes a setting"},
        {"secured", "NAME", 1, 1, secured, "Reads a secured setting"},
        {"problems", "", 0, 0, problems, "Everything that was missing, and every error caught", false},
        {"noproblems", "", 0, 0, noProblems, "Fails when any game has a problem", false},
        {"shot", "FILE", 1, 1, shot, "Writes the screen as a PNG"},
        {"open", "SCENE", 1, 1, open, "Goes to a scene as `scene` does, and tells how long it took to its first frame"},
        {"ways", "", 0, 0, waysMet,
         "Tells the ways of drawing that this game's pictures met, other than those readied at the start"},
        {"measure", "FRAMES", 1, 1, measure,
         "Draws frames, and tells their cost on the wall clock, the textures and memory"},
    };
}

}  // namespace brambek::drive
