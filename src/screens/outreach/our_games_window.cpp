/*
 * Shows the games listed by `game.ourGames` as a grid of two rows that scrolls sideways.
 * `fillShelf` builds the whole grid inside `shelf_`, once when the window opens and again after a
 * refresh is answered, while the title and the buttons outside it stay. A tap on a cell opens its
 * game through the same service.
 */
#include "screens/outreach/our_games_window.h"

#include "services/our_games.h"
#include "toolkit/dialog.h"

namespace brambek::outreach {
namespace {

constexpr int fadeTime = 400;
constexpr Vec2 iconSize{197 * 1.07f, 197 * 1.07f};
constexpr Vec2 firstCell{126, 389};
constexpr float columnPitch = 231;
constexpr float rowPitch = 280;

/// The grid fills column by column, from below.
Vec2 cellPlace(std::size_t index) {
    // Index 0 is at (126, 389), 1 above it at (126, 109), and 2 starts the next column at (357,
    // 389).
    const std::size_t column = index / 2;
    return firstCell + Vec2{columnPitch * static_cast<float>(column), index % 2 == 0 ? 0 : -rowPitch};
}

class OurGamesWindow : public Dialog {
public:
    explicit OurGamesWindow(Game& game) : Dialog(game, {.fadeTime = fadeTime, .shieldsFadeIn = true}) {
        addPicture({.image = "modules/our-games/images/popup"});
        addLabel({.text = "TARNWICK GAMES", .at = {0, -312}, .size = 36, .font = PTSERIF, .color = ink::caption});
        shelf_ = &addView();
        fillShelf();
        addButton({.image = "modules/our-games/images/refresh", .at = {-424, -304}}, [this] { refresh(); });
        addCloseButton({.image = "images/netplay/close-btn", .at = {424, -304}}, {});
    }

private:
    void fillShelf() {
        constexpr Vec2 size{852, 542};
        const std::vector<PromotedGame> games = game.ourGames.list();
        // The old grid goes first, or a refresh would lay a second one over it.
        shelf_->removeChildren();
        // With an empty list, `games.size() - 1` below would wrap round to a huge index.
        if (games.empty()) return;
        // The grid reaches 140 past the centre of the last column. Five games end in the third
        // column at x 588, which makes 728.
        const Vec2 extent{cellPlace(games.size() - 1).x + 140, size.y};
        View& grid =
            shelf_->addScrollPane({.at = {0, 22}, .size = size, .axis = ScrollAxis::horizontal, .extent = extent})
                .items;
        for (std::size_t i = 0; i < games.size(); ++i) fillCell(grid.addView(cellPlace(i)), games[i]);
    }

    void fillCell(View& cell, const PromotedGame& promoted) {
        addIcon(cell, promoted);
        // The game is captured by value, because the list it comes from is local to `fillShelf`
        // and gone by the time of a tap.
        onRelease(cell, [this, promoted] { game.ourGames.open(promoted); });
        cell.addLabel({.text = promoted.name, .at = {0, 124}, .size = 22, .maxWidth = columnPitch - 16});
        if (promoted.installed) {
            // A second copy of the icon, greyed and partly transparent, lies over the first, so an
            // installed game looks dimmed but keeps some of its colour.
            Picture& veil = addIcon(cell, promoted);
            veil.effect = Effect::inactive();
            veil.alpha = 0.6f;
            cell.addPicture({.image = "modules/our-games/images/installed"});
        } else {
            cell.addPicture({.image = "modules/our-games/images/download", .at = {80, -78}});
        }
    }

    // Looks for the icon in three steps: the downloaded one in the caches, then one shipped under
    // the same name, then a general picture.
    Picture& addIcon(View& cell, const PromotedGame& promoted) const {
        const Files& files = game.platform.files;
        const std::string downloaded = promoted.image + ".png";
        if (files.exists(downloaded, Folder::caches)) {
            return cell.addPicture({.image = downloaded, .size = iconSize, .folder = Folder::caches});
        }
        std::string shipped = "modules/our-games/games/" + downloaded;
        if (!files.exists(shipped, Folder::resource)) shipped = "modules/our-games/images/tarnwick-square.png";
        return cell.addPicture({.image = shipped, .size = iconSize});
    }

    void refresh() {
        // The reply itself is ignored. The grid is rebuilt from whatever the service now lists,
        // whether or not anything changed.
        game.ourGames.refresh().listen(*this, [this](const Reply&) { fillShelf(); });
    }

    View* shelf_ = nullptr;
};

}  // namespace

void ourGames::show(Game& game) {
    openDialog<OurGamesWindow>(game);
}

}  // namespace brambek::outreach
