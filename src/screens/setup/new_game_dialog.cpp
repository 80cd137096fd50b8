/*
 * Puts together the window for an offline match from separate controls and then starts the match.
 * The deck lever and the trump picker store their own settings, while the number of players lives
 * only in `twoPlayers_` until `play` turns it into a scene name. `mark_` is the one radio mark
 * that both player choices share.
 */
#include "screens/setup/new_game_dialog.h"

#include "screens/setup/appearance_previews.h"
#include "screens/setup/deck_lever.h"
#include "screens/setup/options_window.h"
#include "screens/setup/trump_picker.h"
#include "toolkit/dialog.h"

namespace brambek::setup {
namespace {

constexpr float titleWidth = 340;
constexpr float titleSize = 25;
constexpr Vec2 onePlayerAt{-166, -122};
constexpr Vec2 twoPlayersAt{46, -122};
constexpr int markFadeTime = 100;

class NewGameDialog : public Dialog {
public:
    explicit NewGameDialog(Game& game) : Dialog(game, {.shieldsFadeIn = true}) {
        addPicture({.image = "images/new_game/popup.png"});

        addTitle("number_of_cards", {0, -282}, titleWidth, titleSize);
        add<DeckLever>(game, Vec2{0, -214});

        addMatchKind(onePlayerAt, "single1", "single2", false);
        addMatchKind(twoPlayersAt, "multi1", "multi2", true);
        // Added after both choices, so that it lies over their empty radio pictures. Its place has
        // to agree with the initial `twoPlayers_`, which is false.
        mark_ = &addPicture({.image = "images/radio-active", .at = onePlayerAt});

        addTitle("permanent_trump_capital", {0, -60}, titleWidth, titleSize);
        add<TrumpPicker>(game, TrumpPickerSpec{.activeSetting = "permanent_trump_active",
                                               .suitSetting = "permanent_trump",
                                               .label = "TRN_ON",
                                               .boxAt = {-166, -6},
                                               .suitsAt = {74, -6}});

        add<AppearancePreviews>(game, Vec2{0, 146}, 133);

        Button& close = addCloseButton({222, -324});
        // The options window is shorter than this one, and this close button would stand out above it.
        addButton({.image = "images/netplay/adv-settings-btn", .at = {-158, 260}}, [&game, &close] {
            close.isVisible = false;
            // This signal is what brings the close button back; without it the window would stay
            // without a visible one.
            startGameAdditionalOptions(game).finalized.connect(close, [&close] { close.isVisible = true; });
        });
        addPlayButton({46, 260});
    }

private:
    void addMatchKind(Vec2 at, std::string_view firstLine, std::string_view secondLine, bool twoPlayers) {
        // The picture and both lines of text share one view that takes the tap, so the words can
        // be tapped as well as the circle.
        View& choice = addView(at);
        choice.addPicture({.image = "images/radio-def"});
        choice.addLabel({.key = firstLine, .at = {40, -14}, .size = 24, .anchor = anchor::left, .maxWidth = 120});
        choice.addLabel({.key = secondLine, .at = {40, 12}, .size = 24, .anchor = anchor::left, .maxWidth = 120});
        onRelease(choice, [this, at, twoPlayers] {
            playClick();
            // The choice is recorded before the mark has moved, so a press on the play button
            // during the fade already starts the chosen match.
            twoPlayers_ = twoPlayers;
            moveMark(at);
        });
    }

    void moveMark(Vec2 to) {
        // Ends a fade that is still running, so that quick taps do not leave several of them
        // working on the same mark.
        mark_->cancelTransitions();
        // The mark jumps while it is invisible, so it does not slide across the window. Fading out
        // and in takes 100 each, 200 in all.
        mark_->animate({.time = markFadeTime, .alpha = 0, .onComplete = [this, to] {
                            mark_->moveTo(to);
                            mark_->animate({.time = markFadeTime, .alpha = 1});
                        }});
    }

    void addPlayButton(Vec2 at) {
        Button& button = addButton({.image = "images/new_game/btn",
                                    .label = "PLAY",
                                    .at = at,
                                    .fontSize = 32,
                                    .labelWidth = 130,
                                    .once = true},
                                   [this] { play(); });
        for (const int side : {-1, 1})
            button.addPicture({.image = "images/masti-bubi", .at = {side * 92, -2}, .scale = 0.6f});
    }

    void play() {
        // Once the window has begun to close, a late press must not change the scene.
        if (isClosing()) return;
        remove();
        game.stage.scenes.gotoScene(twoPlayers_ ? "game2players" : "game");
    }

    Picture* mark_ = nullptr;
    bool twoPlayers_ = false;
};

}  // namespace

void startGame(Game& game) {
    openDialog<NewGameDialog>(game);
}

}  // namespace brambek::setup
