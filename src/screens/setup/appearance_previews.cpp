/*
 * Shows the chosen faces, back and table in three small windows. addPreview builds each frame once
 * and keeps its clip window; updateCustomization refills those windows from the settings, at first
 * and again when the collection calls its listener.
 */
#include "screens/setup/appearance_previews.h"

#include "screens/setup/collection.h"
#include "screens/setup/collection_picker.h"
#include "toolkit/card_image.h"
#include "toolkit/press.h"

namespace brambek::setup {
namespace {

constexpr float frameScale = 0.83f;
constexpr Vec2 windowSize{150, 128};
constexpr float pictureScale = 0.97f * frameScale;
/// Brings the upper part of a card into the window.
constexpr float cardShift = 55 * frameScale;

}  // namespace

AppearancePreviews::AppearancePreviews(Game& game, Vec2 at, float spacing) : View(game) {
    moveTo(at);
    addPreview(VisualType::face, "cards", -spacing);
    addPreview(VisualType::back, "back", 0);
    addPreview(VisualType::board, "table", spacing);
    updateCustomization();
}

void AppearancePreviews::addPreview(VisualType type, std::string_view title, float x) {
    addTitle(title, {x, -78}, 124, 22);
    View& frame = addView({x, 0});
    // The order gives the layers: dark ground, then the clipped picture, then the frame over its
    // edges. The window comes to 124.5 by about 106.
    frame.newRect({}, windowSize * frameScale, Color::hex(0x0A1A1A));
    previews_.push_back({type, &frame.addClip({}, windowSize * frameScale)});
    frame.addPicture({.image = "images/netplay/appearance-frame", .scale = frameScale});
    onRelease(frame, [this] { selectDeck(game, ownedBy(*this, [this] { updateCustomization(); })); });
}

void AppearancePreviews::updateCustomization() {
    for (const auto& [type, window] : previews_) {
        // Clears the old picture first, or each update would stack another one on top.
        window->removeChildren();
        // Faces need one particular card as a sample; backs and tables are looked up by id alone.
        const CardImageID id{chosenVisual(game, type), type == VisualType::face ? "1-q" : ""};
        CardPicture& picture = getCardImage(*window, id, type);
        picture.setScale(pictureScale);
        // A table fills its window unshifted and takes no overlay; both are for cards.
        if (type == VisualType::board) continue;
        picture.y = cardShift;
        picture.addOverlay();
    }
}

}  // namespace brambek::setup
