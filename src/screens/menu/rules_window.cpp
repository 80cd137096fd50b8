/*
 * Opens a dialog that sets out ten texts, found by key, one under another in a scrolling pane. The
 * constructor adds the frame, then the masked pane, and `write` fills that pane from top to
 * bottom, with the height of each text deciding where the next one starts.
 */
#include "screens/menu/rules_window.h"

#include "base/numbers.h"
#include "screens/menu/menu_window.h"
#include "shell/analytics.h"

namespace brambek::menu {
namespace {

constexpr Vec2 pageSize{850, 580};
constexpr float middle = 420;
constexpr float textWidth = 815;
constexpr float gap = 20;
constexpr int itemCount = 10;

/// Two paragraphs open the rules; then headings and paragraphs take turns.
constexpr bool isHeading(int item) {
    // Items 3, 5, 7 and 9 are headings; 1, 2 and the even ones up to 10 are paragraphs.
    return item > 2 && item % 2 == 1;
}

class RulesWindow : public Dialog {
public:
    explicit RulesWindow(Game& game) : Dialog(game, menuWindow) {
        addPicture({.image = "images/big-popup-918x679", .at = {-1, 6}});
        ScrollPane& page = addScrollPane({.at = {0, 16}, .size = pageSize, .endPadding = 2 * gap});
        page.setMask("images/mask_860_500.png", pageSize);
        write(page.items);
        addCloseButton({.image = "images/close-button", .at = {400, -294}}, {});
    }

private:
    static void write(View& page) {
        page.addTitle("game_rules", {middle, 30}, textWidth, 45).fill = headingColor;
        float top = 70;
        for (int item = 1; item <= itemCount; ++item) {
            const bool heading = isHeading(item);
            // The keys run from "brambek_rules1" to "brambek_rules10", so a change of `itemCount`
            // needs texts to match.
            const Label& text = page.addLabel({.key = "brambek_rules" + toText(item),
                                               .at = {middle, top},
                                               .size = heading ? 30.0f : 25.0f,
                                               .font = PTSERIF,
                                               .color = heading ? headingColor : Color::hex(0xCDC7AE),
                                               .anchor = anchor::top,
                                               .wrapWidth = heading ? 0 : textWidth,
                                               .align = Align::left});
            // The height is known only once the label exists. A first paragraph 100 high, starting
            // at 70, puts the second at 190.
            top += text.size().y + gap;
        }
    }
};

}  // namespace

void showRules(Game& game) {
    game.analytics.logEvent("showRules");
    openDialog<RulesWindow>(game);
}

}  // namespace brambek::menu
