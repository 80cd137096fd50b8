/*
 * Reads and writes the player's collection through the catalogue and the settings. The type of a
 * visual picks the pair of setting names that hold its choice, while each hidden back has a
 * setting of its own. Nothing is cached here, so every call sees the stored state.
 */
#include "screens/setup/collection.h"

#include <algorithm>
#include <set>

#include "base/numbers.h"
#include "shell/settings.h"
#include "shell/shell.h"

namespace brambek::setup {
namespace {

struct ChoiceSettings {
    std::string_view own;
    std::string_view createGame;
};

ChoiceSettings settingsOf(VisualType type) {
    if (type == VisualType::face) return {"face", "onlineCreateGameFace"};
    if (type == VisualType::back) return {"card", "onlineCreateGameCard"};
    return {"board", "onlineCreateGameBoard"};
}

std::string visibilitySetting(int id) {
    return "card_vis_" + toText(id);
}

}  // namespace

std::vector<Visual> ownedVisuals(const Shell& shell, VisualType type) {
    const std::vector<int> owned = shell.catalogue.owned();
    std::vector<Visual> visuals;
    // The set drops repeated ids, so a visual owned twice is listed once.
    for (const int id : std::set(owned.begin(), owned.end())) {
        auto row = shell.catalogue.findShipped(id);
        // A shipped row is preferred. If there is none, or it is of another type, the wider find
        // gets a chance before the id is left out.
        if (!row || row->type != type) row = shell.catalogue.find(id);
        if (row && row->type == type) visuals.push_back(*row);
    }
    // Compares stars, then id, both descending: 3 stars with id 10, then 3 stars with id 7, then 2
    // stars with id 50.
    std::ranges::sort(visuals, std::greater{}, [](const Visual& visual) { return std::pair(visual.stars, visual.id); });
    return visuals;
}

int chosenVisual(const Shell& shell, VisualType type) {
    return shell.settings.getInt(settingsOf(type).own, defaultVisual(type));
}

void chooseVisual(Shell& shell, VisualType type, int id) {
    shell.settings.transaction([&] {
        shell.settings.setSetting(settingsOf(type).own, id);
        shell.settings.setSetting(settingsOf(type).createGame, id);
        shell.settings.setSetting("card_priority", "online");
    });
}

bool isBackHidden(const Shell& shell, int id) {
    // A back that was never hidden has no setting, and the default of 1 makes it visible.
    return shell.settings.getNumber(visibilitySetting(id), 1) == 0;
}

void setBackHidden(Shell& shell, int id, bool hidden) {
    shell.settings.setSetting(visibilitySetting(id), hidden ? 0 : 1);
}

}  // namespace brambek::setup
