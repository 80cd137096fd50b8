/*
 * Builds the common frame of a full-screen page: a background that covers the width, a header
 * strip with its title, and the position of the back button.
 */
#include "screens/common/page.h"

#include "toolkit/layout.h"
#include "toolkit/view.h"

namespace brambek {
namespace {

constexpr float backButtonRoom = 130;

}  // namespace

void addPageBackground(const Builder& page, std::string_view image) {
    Picture& background = page.addPicture({.image = image});
    background.width = std::max(background.width, page.game.stage.width());
}

void addPageHeader(const Builder& page, std::string_view title, float line) {
    View& header = page.addView({0, line});
    header.addPicture({.image = "images/results/header-bg.png"});
    // Leaves 130 units free on both sides, so the strip stays clear of the back button: a stage
    // 1136 wide allows 876.
    setMaxWidth(header, page.game.stage.width() - 2 * backButtonRoom);
    Label& label = header.addTitle(title, {}, 400, 48);
    label.fill = Color::hex(0xFFA800);

    // Half the title's width as drawn, plus a gap. A title drawn 300 wide puts the inner suits at
    // 198 and the outer ones at 256 on either side.
    const float inner = label.size().x * label.xScale / 2 + 48;
    const float outer = inner + 58;
    header.addPicture({.image = "images/results/bubi", .at = {-outer, 0}});
    header.addPicture({.image = "images/results/trephi", .at = {-inner, 0}});
    header.addPicture({.image = "images/results/chervi", .at = {inner, 0}});
    header.addPicture({.image = "images/results/piki", .at = {outer, 0}});
}

ButtonSpec pageBackButton(const Stage& stage) {
    // Subtracting the centre turns a distance from the top left corner into page coordinates.
    return {.image = "images/search/back-btn", .at = Vec2{77, 77} - stage.center(), .scale = 1.2f};
}

}  // namespace brambek
