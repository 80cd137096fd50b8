#include "toolkit/card_image.h"

#include "shell/event_dispatcher.h"

namespace brambek {
namespace {

constexpr Vec2 cardSize{160, 250};

/// Without a file, the engine draws its placeholder and reports the problem.
Picture& addFile(Group& group, const std::optional<ImageFile>& file) {
    return file ? group.newImage(file->path, {}, {}, file->directory) : group.newImage("images/cards/unknown");
}

}  // namespace

CardPicture::CardPicture(Game& game, const CardImageID& id, const CardImage& found)
    : View(game), card(addFile(*this, found.file)), cardData(found.cardData.visual) {
    if (!found.isWaiting) return;
    game.eventDispatcher.on<UpdateImage>(*this, [this, &game, id](const UpdateImage& event) {
        if (event.cardID != id) return;
        game.eventDispatcher.off<UpdateImage>(*this);
        auto texture = game.stage.pictures.load(event.path, event.directory);
        if (texture->isPlaceholder) return;
        // The stand-in is of the same type, so its size holds, unless it was a mere placeholder.
        if (card.texture()->isPlaceholder) card.width = texture->size.x, card.height = texture->size.y;
        card.setTexture(std::move(texture));
    });
}

Picture& CardPicture::addOverlay() {
    return addPicture({.image = "images/cards/card-overlay1.jpg",
                       .size = cardSize,
                       .alpha = cardData.old ? 0.8f : 0.25f,
                       .blend = Blend::multiply});
}

CardPicture& getCardImage(const Builder& into, const CardImageID& id, VisualType cardType, Vec2 at) {
    CardPicture& picture = into.target().add<CardPicture>(into.game, id, cardType);
    picture.moveTo(at);
    return picture;
}

}  // namespace brambek
