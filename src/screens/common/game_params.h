/// What the scene "game" can be shown with.
#pragma once

namespace brambek {

struct GameParams {
    bool isNewGame = false;
};

}  // namespace brambek
