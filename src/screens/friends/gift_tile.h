/// A present's picture on the background of its grade.
#pragma once

#include "services/server_events.h"
#include "toolkit/view.h"

namespace brambek::friends {

struct GiftTileSpec {
    Vec2 at;
    float size = 150;
    /// Otherwise nothing shows until the picture has come.
    bool showsBackgroundAtOnce = false;
    bool shines = true;
    /// Called when the picture is there, which may be before the tile is returned.
    Callback onLoaded;
};

View& addGiftTile(const Builder& into, const Present& present, const GiftTileSpec& spec);

}  // namespace brambek::friends
