/// The game's name over the menu, swaying in depth and breathing smoke.
#pragma once

#include <string>

#include "toolkit/view.h"

namespace brambek::menu {

/// The picture in the player's language.
std::string logoImage(const Shell& shell);

class Logo : public View {
public:
    Logo(Game& game, Vec2 at);

private:
    void breathe();
    void createSmokePuff();
};

}  // namespace brambek::menu
