/// The player's collection as it is stored: what is in it, what is chosen, and which backs are hidden.
#pragma once

#include <vector>

#include "shell/catalogue.h"

namespace brambek {
struct Shell;
}

namespace brambek::setup {

/// More stars first, and among equals the higher id.
std::vector<Visual> ownedVisuals(const Shell& shell, VisualType type);

int chosenVisual(const Shell& shell, VisualType type);
/// For the offline tables, and for the next online table that the player creates.
void chooseVisual(Shell& shell, VisualType type, int id);

bool isBackHidden(const Shell& shell, int id);
void setBackHidden(Shell& shell, int id, bool hidden);

}  // namespace brambek::setup
