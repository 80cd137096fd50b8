/*
 * Shows the news item held by `game.announcement`: a banner, a scrolling text, a link button if
 * the item has one, and a checkbox for silence today. The constructor adds the parts from back to
 * front, so their order matters. The banner and the text pane work together, since a drag that
 * begins on the banner is handed to the pane. Following the link and the checkbox's state both go
 * back to `game.announcement`.
 */
#include "screens/outreach/announcement_window.h"

#include <cmath>

#include "services/announcement.h"
#include "shell/device_texts.h"
#include "toolkit/checkbox.h"
#include "toolkit/dialog.h"
#include "toolkit/rich_text.h"

namespace brambek::outreach {
namespace {

constexpr Vec2 bannerAt{0, -212};
constexpr float textWidth = 470;
constexpr float footY = 296;

class AnnouncementWindow : public Dialog {
public:
    AnnouncementWindow(Game& game, Callback then) : Dialog(game, {.darkness = 0.5f, .fadeTime = 350}) {
        const News& news = game.announcement.news;
        // The banner has to be added before the popup picture, which lies over it as its frame.
        addBanner(news);
        addPicture({.image = "modules/announcement/images/popup"});
        addText(news);
        // The button needs both a caption and a link. An item with a link but no caption can still
        // be followed by its banner.
        if (!news.button_text.empty() && !news.link.empty()) addLinkButton(news);
        addEnoughForToday();
        addCloseButton({312, -348}, [this, then = std::move(then)] { close(then); });
    }

private:
    /// It shows through an opening in the frame.
    void addBanner(const News& news) {
        addPicture({.image = "modules/announcement/images/backing", .at = bannerAt});
        // With no such file in the caches, only the backing is seen, and there is nothing to
        // touch.
        if (!game.platform.files.exists(news.image, Folder::caches)) return;
        Picture& banner =
            addPicture({.image = news.image, .at = bannerAt, .size = Vec2{514, 226}, .folder = Folder::caches});
        if (!news.link.empty()) banner.onTouch([this](const Touch& touch) { return touchBanner(touch); });
    }

    // The banner receives touches that the player may mean for the text, so a vertical drag gives
    // the touch to the pane. Only the distance from the start counts: from y 100, a move to 110 is
    // still a tap, and one to 111 scrolls. `pane_` is null while the banner is made, but `addText`
    // sets it before the constructor ends.
    bool touchBanner(const Touch& touch) {
        constexpr float dragDistance = 10;
        if (touch.phase == TouchPhase::moved && std::abs(touch.at.y - touch.start.y) > dragDistance) {
            pane_->takeFocus(touch);
        }
        if (touch.phase == TouchPhase::ended) game.announcement.follow();
        return true;
    }

    void addText(const News& news) {
        // The pane is as wide as the stage, so the stage's centre x is also the middle of the
        // pane, where the paragraphs are placed.
        pane_ = &addScrollPane({.at = {0, 80}, .size = {game.stage.width(), 350}, .endPadding = 50});
        const auto addParagraph = [&](std::string_view text, float y, float size, std::string_view font, Color color) {
            const Label& label = pane_->items.addLabel({.text = text,
                                                        .at = {game.stage.center().x, y},
                                                        .size = size,
                                                        .font = font,
                                                        .color = color,
                                                        .anchor = anchor::top,
                                                        .wrapWidth = textWidth,
                                                        .shadow = noShadow});
            // Returns where the text ends, so the next can be placed below it. A title 40 high
            // starts at 18 and ends at 58, which puts the body at 64.
            return y + label.size().y;
        };
        const float titleEnd = addParagraph(news.title, 18, 30, PTSERIF, Color::hex(0x8A1618));
        addParagraph(news.text, titleEnd + 6, 25, PTSANSREG, ink::onParchment);
        // Added after the pane, to cover its lower end. The pane is centred on 80 and 350 high, so
        // it ends at 255, and this picture's foot is at 256.
        addPicture({.image = "modules/announcement/images/fade", .at = {0, 256}, .anchor = anchor::bottom});
    }

    void addLinkButton(const News& news) {
        constexpr Vec2 at{116, footY};
        // One glow on each side of the button's centre, at x 20 and 212.
        for (const float side : {-1.0f, 1.0f}) {
            addPicture(
                {.image = "modules/announcement/images/glow", .at = at + Vec2{side * 96, 0}, .blend = Blend::add});
        }
        addButton({.image = "modules/announcement/images/button", .text = news.button_text, .at = at, .fontSize = 24},
                  [this] { game.announcement.follow(); });
    }

    void addEnoughForToday() {
        constexpr Vec2 labelAt{-122, footY};
        Checkbox& box =
            addCheckbox({.at = {-228, footY}}, [this](bool ticked) { game.announcement.setEnoughForToday(ticked); });
        addRichText({.key = "doNotShow",
                     .text = DeviceTexts(game, "announcement")["doNotShow"],
                     .at = labelAt,
                     .width = 150,
                     .size = 18,
                     .align = Align::left});
        // Makes the words beside the box work like the box itself. The box is toggled first and
        // then read back, so what is reported is the state the player sees.
        addTapArea(labelAt, {150, 70}, [this, &box] {
            playClick();
            box.setChecked(!box.isChecked());
            game.announcement.setEnoughForToday(box.isChecked());
        });
    }

    ScrollPane* pane_ = nullptr;
};

}  // namespace

void announcement::show(Game& game, Group& layer, Callback then) {
    layer.add<AnnouncementWindow>(game, std::move(then));
}

}  // namespace brambek::outreach
