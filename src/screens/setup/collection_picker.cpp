/*
 * Opens a full-screen dialog with three sliders of owned faces, backs and tables. The dialog first
 * shows a spinner, asks for the user's cards and builds the sliders when the answer comes. A tap
 * on an item marks it and stores the choice at once, so closing has nothing to save and only
 * passes on the listener. Changing the switch for hidden backs replaces the whole dialog.
 */
#include "screens/setup/collection_picker.h"

#include <array>

#include "engine/sprite.h"
#include "screens/common/page.h"
#include "screens/setup/collection.h"
#include "screens/setup/collection_item.h"
#include "services/visuals.h"
#include "shell/settings.h"
#include "toolkit/dialog.h"

namespace brambek::setup {
namespace {

struct Shelf {
    VisualType type;
    std::string_view label;
    /// Of its middle, from the top of the screen.
    float y;
    // Both are measured inside the slider. Backs start further in, at 276, which leaves room for
    // the switch at 100.
    float firstItemX;
    float spacing;
};

constexpr std::array<Shelf, 3> shelves{{
    {VisualType::face, "front", 228, 121, 230.5f},
    {VisualType::back, "back", 433, 276, 149.5f},
    {VisualType::board, "table", 656, 121, 230.5f},
}};

constexpr float labelColumn = 55;
constexpr Vec2 narrowestBackdrop{1366, 768};
constexpr float sliderHeight = 220;
constexpr float itemLine = 179;
constexpr std::string_view showAllSetting = "show_all_cards";

/// The items of one shelf, of which one is chosen.
class Slider : public ScrollPane {
public:
    Slider(Game& game, const Shelf& shelf)
        : ScrollPane(game, {.size = {game.stage.width() - labelColumn, sliderHeight},
                            .axis = ScrollAxis::horizontal,
                            .friction = 0.9f}),
          type_(shelf.type) {
        // Moves the slider right by half the label column, so that it fills the rest of the
        // screen. On a stage 1366 wide it is 1311 wide and runs from -628 to 683 about the centre.
        moveTo({labelColumn / 2, shelf.y - game.stage.center().y});
        const std::vector<int> newIDs = game.catalogue.newCardsInCollection();
        const bool leavesHiddenOut = type_ == VisualType::back && !game.settings.isOn(showAllSetting);
        float slot = shelf.firstItemX;
        for (const Visual& visual : ownedVisuals(game, type_)) {
            // Skipped before the slot moves on, so a hidden back leaves no gap.
            if (leavesHiddenOut && isBackHidden(game, visual.id)) continue;
            const bool isNew = std::ranges::count(newIDs, visual.id) > 0;
            auto& item = items.add<CollectionItem>(game, visual, isNew, [this, id = visual.id] { selectGroup(id); });
            item.moveTo({slot, itemLine});
            shown_.push_back(&item);
            slot += shelf.spacing;
        }
        // After the loop, `slot` lies one spacing past the last item; taking off a third leaves
        // two thirds of a spacing behind it. Two faces stand at 121 and 351.5, `slot` is 582, and
        // the extent is about 505.
        setExtent(Vec2{slot - shelf.spacing / 3, sliderHeight});

        const int chosen = chosenVisual(game, type_);
        // Only a visual that is on the shelf is selected. A chosen back that is hidden stays
        // chosen in the settings, with no item marked. Note that selecting goes through
        // chooseVisual, so opening the picker writes the settings too.
        if (std::ranges::count(shown_, chosen, &CollectionItem::id) > 0) selectGroup(chosen);
    }

private:
    void selectGroup(int id) {
        // Goes over all the items, which keeps at most one id marked. Marking an item also takes
        // off its "new" ribbon.
        for (CollectionItem* item : shown_) item->setSelected(item->id == id);
        chooseVisual(items.game, type_, id);
    }

    VisualType type_;
    std::vector<CollectionItem*> shown_;
};

class CollectionPicker : public Dialog {
public:
    CollectionPicker(Game& game, Callback listener) : Dialog(game, {.darkness = 0}), listener_(std::move(listener)) {
        // Never narrower than 1366, and stretched to the stage when that is wider.
        addPicture({.image = "images/netplay/bg2.jpg",
                    .size = Vec2{std::max(game.stage.width(), narrowestBackdrop.x), narrowestBackdrop.y}});
        addPageHeader(*this, "collection");
        addCloseButton(pageBackButton(game.stage), [this] { close(listener_); });
        for (const Shelf& shelf : shelves) addShelfLabel(shelf);

        spinner_ = addLoader();
        // The request waits until the transition time has passed, so the sliders are not built
        // while the dialog is still coming in.
        after(transitionSpeed, [this, &game] { game.visuals.getUserCards(*this, [this] { showSlider(); }); });
    }

private:
    void addShelfLabel(const Shelf& shelf) {
        // Shelf heights count from the top of the screen, while the dialog's origin is the stage's
        // centre. Subtracting the centre gives a point on the left border; on a stage 768 high,
        // 228 becomes -156.
        const Vec2 edge = Vec2{0, shelf.y} - game.stage.center();
        addPicture(
            {.image = "images/appearance/left-light-add.png", .at = edge, .anchor = anchor::left, .blend = Blend::add});
        addLabel(
            {.key = shelf.label, .at = edge + Vec2{27, 0}, .size = 33, .color = Color::hex(0x644E36), .maxWidth = 190})
            .rotation = -90;
    }

    void showSlider() {
        // The answer may come after the player has pressed back, when there is no use in building
        // the sliders.
        if (isClosing()) return;
        safeRemove(spinner_);
        // Writes an explicit 0 the first time, so hidden backs are left out until the switch is
        // turned on.
        if (!game.settings.getSetting(showAllSetting)) game.settings.setSetting(showAllSetting, 0);
        for (const Shelf& shelf : shelves) {
            Slider& slider = add<Slider>(game, shelf);
            if (shelf.type == VisualType::back) addShowAllSwitch(slider.items.addView({100, 84}));
        }
        // Must follow the loop: each slider reads the list of new cards in its constructor to
        // decide on the ribbons.
        game.catalogue.cleanNewCardsInCollection();
    }

    void addShowAllSwitch(View& place) {
        const bool isOn = game.settings.isOn(showAllSetting);
        place.addPicture({.image = "images/appearance/checkbox"});
        place.addPicture({.image = "images/appearance/ok", .at = {8, -8}}).isVisible = isOn;
        place.addRichText({.key = "show_all_cards",
                           .at = {0, 40},
                           .width = 160,
                           .size = 20,
                           .color = Color::hex(0xA1896F),
                           .anchor = anchor::top,
                           .lineheight = 22,
                           .wordspacing = 4,
                           .shadow = Text::Shadow{{1.5, 1.5}, Color::grey(0)}});
        // A slider filters its backs only when it is built, so the tap stores the opposite value
        // and opens a fresh picker. The listener is handed on to that one and is not called here,
        // since the player is still choosing.
        onRelease(place, [this, isOn] {
            game.settings.setSetting(showAllSetting, isOn ? 0 : 1);
            playClick();
            remove();
            selectDeck(game, listener_);
        });
    }

    Callback listener_;
    Handle<Node> spinner_;
};

}  // namespace

void selectDeck(Game& game, Callback listener) {
    openDialog<CollectionPicker>(game, std::move(listener));
}

}  // namespace brambek::setup
