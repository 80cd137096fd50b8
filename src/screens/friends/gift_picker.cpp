/*
 * Lists the gifts as category rows, each a sideways strip inside one list that scrolls down. Every
 * gift first gets an empty place, and its tile is made only when scrolling brings that place near
 * the visible part. Choosing a gift opens the confirmation, and the event that a gift has gone out
 * closes this window as well.
 */
#include "screens/friends/gift_picker.h"

#include "base/numbers.h"
#include "engine/sprite.h"
#include "screens/friends/gift_tile.h"
#include "screens/friends/parts.h"
#include "services/friends_api.h"
#include "shell/event_dispatcher.h"
#include "shell/translation.h"

namespace brambek::friends {
namespace {

constexpr float friction = 0.6f;
constexpr float categoryPitch = 222;
constexpr Vec2 stripSize{columnWidth, 180};
constexpr float firstGiftX = 90;
constexpr float giftPitch = 159;
constexpr float roomAtEnd = 25;

/// A gift is fetched once it has come this near: from the middle of the screen, and from its top.
constexpr float loadingReachAcross = 320;
constexpr float loadingReachDown = 700;

class GiftPicker : public TallWindow {
public:
    GiftPicker(Game& game, Recipient recipient)
        : TallWindow(game, "friends_choose_gift"), recipient_(std::move(recipient)) {
        list_ = &addScrollPane({.at = tallWindowList.center(), .size = tallWindowList.size(), .friction = friction});
        watch(*list_);
        game.eventDispatcher.on<RemoveSendGiftPopups>(*this, [this] { remove(); });
        game.friendsAPI.getAllGiftsToSend(*this, [this](const std::vector<GiftCategory>& categories) {
            float top = 0;
            // Each category takes the current `top` and moves it on by one pitch: three stand at
            // 0, 222 and 444, and the list's extent becomes 666.
            for (const GiftCategory& category : categories)
                addCategory(category, std::exchange(top, top + categoryPitch));
            list_->setExtent(Vec2{columnWidth, top});
            // Nothing has been scrolled yet, so the first places need this call to be filled.
            loadWhatIsInView();
        });
    }

private:
    struct Placeholder {
        View* place;
        Gift gift;
    };

    // Used for the list and for each strip, since scrolling either one moves places into reach.
    void watch(ScrollPane& pane) {
        pane.scrolled.connect(*this, [this](ScrollPhase) { loadWhatIsInView(); });
    }

    void addCategory(const GiftCategory& category, float top) {
        View& section = list_->items.addView({columnWidth / 2, top});
        addHeading(section,
                   {.text = game.translation.lang == "ru" ? category.titleRu : category.titleEn, .at = {0, 24}});
        addCounter(section, {headingCounterX, 22}, toText(category.gifts.size()));

        // Four gifts, for example, need 4 * 159 + 25 = 661.
        const float width = static_cast<float>(category.gifts.size()) * giftPitch + roomAtEnd;
        // Placed by its middle, 222 - 90 = 132, so the strip ends where the next category begins.
        ScrollPane& strip = section.addScrollPane({.at = {0, categoryPitch - stripSize.y / 2},
                                                   .size = stripSize,
                                                   .axis = ScrollAxis::horizontal,
                                                   .friction = friction,
                                                   .extent = Vec2{width, stripSize.y}});
        watch(strip);
        float across = firstGiftX;
        for (const Gift& gift : category.gifts) {
            waiting_.push_back({&strip.items.addView({across, stripSize.y / 2}), gift});
            across += giftPitch;
        }
    }

    void loadWhatIsInView() {
        // A place leaves the waiting list as it is loaded, so no gift is loaded twice. Only the
        // right and lower limits are tested: with the screen's centre at 500, anything left of 820
        // and above 700 counts, including places already scrolled past.
        std::erase_if(waiting_, [this](const Placeholder& placeholder) {
            const Vec2 at = placeholder.place->localToScreen();
            const bool isNear = at.x < game.stage.center().x + loadingReachAcross && at.y < loadingReachDown;
            if (isNear) load(*placeholder.place, placeholder.gift);
            return isNear;
        });
    }

    /// The gift can be chosen from the start, while its loader turns: a picture that is slow or never comes must
    /// not keep it from being sent.
    void load(View& place, const Gift& gift) {
        // `gift` is copied into the handlers because the placeholder it comes from is erased right
        // after this call.
        onRelease(place, [this, &place, gift] {
            push(place, [this, gift] { showSendGiftConfirmation(game, recipient_, gift); });
        });
        // The loader is created here, as the closure is made, and not when the picture arrives.
        addGiftTile(place, gift.present, {.onLoaded = [&loader = place.addLoader()] { loader.remove(); }});
    }

    Recipient recipient_;
    ScrollPane* list_ = nullptr;
    /// Those whose pictures have not been asked for yet.
    std::vector<Placeholder> waiting_;
};

}  // namespace

void showGiftsToSend(Game& game, const Recipient& recipient) {
    openDialog<GiftPicker>(game, recipient);
}

}  // namespace brambek::friends
