/// Small pieces that the friends windows share.
#pragma once

#include "shell/player.h"
#include "toolkit/dialog.h"

namespace brambek::friends {

/// Of every list, strip and card.
inline constexpr float columnWidth = 548;
inline constexpr float headingCounterX = 244;
/// The list that fills a tall window.
inline constexpr Rect tallWindowList = Rect::at({-columnWidth / 2, -286}, {columnWidth, 628});

/// A gold title on a header line; `title` needs only its wording and its place.
void addHeading(const Builder& into, LabelSpec title, std::string_view line = "images/friends/header-line");
/// A number on a small plate.
Label& addCounter(const Builder& into, Vec2 at, std::string_view count);
/// The user's photo in a thin ring, 96 across before scaling. User 0 keeps the default picture.
View& addRoundAvatar(const Builder& into, UserID user, Vec2 at, float scale = 1);
/// The badge of a level, over a shadow of itself.
void addRankBadge(const Builder& into, Vec2 at, int level);

struct StatisticsRow {
    std::string_view key;
    /// The name of a picture in images/friends.
    std::string_view icon;
    std::string value;
    Color color;
};
/// Returns the label of the value.
Label& addStatisticsRow(const Builder& into, float line, const StatisticsRow& row);

/// For a window that opens a moment after its tap, when a second tap would put another on top of it.
template <std::derived_from<Dialog> Window>
bool isOpen(Game& game) {
    Group& root = game.stage.root();
    for (std::size_t index = 0; index < root.numChildren(); ++index) {
        const auto* window = dynamic_cast<const Window*>(&root.child(index));
        if (window && !window->isClosing()) return true;
    }
    return false;
}

/// A window as high as the screen, with a title and a close button.
class TallWindow : public Dialog {
protected:
    TallWindow(Game& game, std::string_view title, float darkness = 0.5f);

    static constexpr float titleY = -315;
    Label* title_ = nullptr;
};

}  // namespace brambek::friends
