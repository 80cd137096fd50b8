/// The curtains and the title plaque before which a match's results, a new level and a chest are shown.
#pragma once

#include "toolkit/builder.h"

namespace brambek::rewards {

/// Both are laid out around the centre of the screen.
void addCurtains(const Builder& into);
void addSuitsHeader(const Builder& into, std::string_view titleKey);

/// The rays that rise from an open chest, from their foot at `at`. They fade in after `delay`.
Sprite& addChestLight(const Builder& into, Vec2 at, int delay);

}  // namespace brambek::rewards
