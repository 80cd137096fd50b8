#include "base/strings.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/stage.h"
#include "shell/settings.h"
#include "toolkit/game.h"
#include "tools/drive/command.h"
#include "tools/drive/sight.h"
#include "tools/drive/world.h"

namespace brambek::drive {
namespace {

Answer look(Call& call) {
    return Json::object({{"scene", call.client.stage().scenes.currentName()},
                         {"time", std::round(call.world.time())},
                         {"nodes", describeScreen(call.client.game())}});
}

Answer setting(Call& call) {
    Settings& settings = call.client.game().settings;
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
    };
}

}  // namespace brambek::drive
