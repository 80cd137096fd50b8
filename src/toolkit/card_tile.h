/// The preview of one visual with its stars, as the collection, the shop and the rewards show it.
#pragma once

#include "toolkit/card_image.h"

namespace brambek {

struct CardTileSpec {
    int id = 1;
    Vec2 at;
    /// A board gets a black backing, and no room on its right.
    bool onlyImage = false;
    /// These take the place of the catalogue's, for a reward that is not in it yet.
    std::optional<int> stars;
    std::optional<VisualType> cardType;
};

/// The panel of stars lies at the origin, and the picture stands above it.
class CardTile : public View {
public:
    CardTile(Game& game, const CardTileSpec& spec);

    VisualType type = VisualType::back;
    int stars = 1;

    Clip* container = nullptr;
    CardPicture* card = nullptr;
    /// Boards only: the plain frame, and the highlighted one, which is hidden until `setSelected`.
    Picture* frame = nullptr;
    Picture* selectedFrame = nullptr;
    View* frameGroup = nullptr;
    Picture* starsTable = nullptr;

    void setSelected(bool selected);

private:
    void addCard(int id);
    void addBoard(int id, bool onlyImage);
    void addStars();
    void setStars(int count);

    Handle<Group> starRow_;
};

CardTile& showCardImage(const Builder& into, const CardTileSpec& spec);

/// Lets `draw` fill a new view, and fill it anew should the visual's type and stars only arrive later.
void drawVisual(const Builder& into, int id, std::function<void(View&)> draw);

}  // namespace brambek
