/// The picture of a card face, a card back or a table board, wherever its file is.
#pragma once

#include "services/visuals.h"
#include "toolkit/view.h"

namespace brambek {

/// While the visual's own picture is being fetched it shows the default one of its type, and then changes in place.
class CardPicture : public View {
public:
    CardPicture(Game& game, const CardImageID& id, VisualType cardType)
        : CardPicture(game, id, game.visuals.findCardImage(id, cardType)) {}

    /// Lays the paper texture over a face or a back, as strongly as its drawing style asks.
    Picture& addOverlay();

    /// Its first child, at its natural size. The node stays when the picture changes.
    Picture& card;
    const Visual cardData;

private:
    CardPicture(Game& game, const CardImageID& id, const CardImage& found);
};

/// A face is `{deck, "1-q"}`, a back `{id}`, and a board `{id}` for its preview or `{.visual = id, .isBig = true}`.
CardPicture& getCardImage(const Builder& into, const CardImageID& id, VisualType cardType = VisualType::back,
                          Vec2 at = {});

}  // namespace brambek
