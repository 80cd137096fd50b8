/// The celebration of a deck, a card back or a table board that has just become the player's.
#pragma once

#include "toolkit/card_tile.h"

namespace brambek {

/// A card reveal has closed.
struct LootBoxRemoved {
    static constexpr std::string_view name = "lootBoxRemoved";
};

struct RevealOptions {
    /// The visual's own by default.
    std::optional<int> stars;
    /// A translation key.
    std::string_view title;
    /// A turning glow behind the card, in the colour of that kind of chest (1 to 5) and finally that opaque.
    bool useGlow = false;
    int lootBoxType = 1;
    float useAlpha = 0.4f;
    /// When not 0, the backdrop darkens only this long after the card has set out.
    int fadeDelay = 0;
    float verticalOffset = 0;
    /// Where the card sets out, from the reveal's centre.
    std::optional<Vec2> startPosition;
    /// Called once it has closed, so that the next window of a chain can follow.
    Callback onClosed;
};

/// Opens above everything, marks the visual as new in the collection, and closes on a tap or by itself.
Group& getPremiumCardAnmiation(Game& game, int cardID, VisualType cardType, RevealOptions options = {});

/// A tile that shows the whole picture, unframed and centred on its origin, with its stars at `starsY`.
CardTile& showWholeVisual(const Builder& into, CardTileSpec spec, float starsY = 0);

}  // namespace brambek
