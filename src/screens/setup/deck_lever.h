/// The lever between the two decks, which sets `cards_amount`: left for 24 cards, right for 32.
#pragma once

#include "toolkit/view.h"

namespace brambek::setup {

class DeckLever : public View {
public:
    DeckLever(Game& game, Vec2 at);

private:
    void flip();

    Picture* glow_ = nullptr;
    Picture* shadow_ = nullptr;
    Picture* arm_ = nullptr;
    Picture* handle_ = nullptr;
    /// Locked while it moves.
    View* lever_ = nullptr;
    /// Changes only when a move ends.
    bool isRight_ = false;
};

}  // namespace brambek::setup
