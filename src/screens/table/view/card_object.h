#pragma once
/// One card on the screen: its two sides, its paper, its shadows and its shading.

#include <optional>
#include <vector>

#include "engine/group.h"
#include "screens/table/view/style.h"

namespace brambek {
class CardPicture;
}

namespace brambek::table {

/// It is made face down, and makes one movement at a time: a new one takes the place of the old.
class CardObject : public Group {
public:
    enum class Shadow { none, player, bot };

    CardObject(Stage& stage, Game& game, Card card, Deck deck, const CardStyle& style);

    Card card() const { return card_; }
    /// The side that takes touches, so that neither a shadow nor a closed card does.
    Node& face() const;
    bool isOpen() const { return open_; }

    /// Turns it face up as the player at `fromPlayer` would. Nothing happens to an open card.
    void openCard(Seat fromPlayer = Seat::one, bool instant = false);
    /// Turns it face up after `delay` ms, but takes touches from now on: a quick player need not wait for the flip.
    void openLater(int delay);
    void closeCard();
    void shadeUnshadeCard(bool shade);
    void changeCardShadowType(Shadow shadow);

    /// Puts it there at once, and forgets whatever it was doing or was about to do.
    void place(const Pose& pose);
    /// A held card stays under the finger and only takes note of its new home.
    void flyTo(const Pose& pose, int time);
    /// Runs `step` after `delay` ms, unless the card has been placed or closed meanwhile.
    void later(int delay, Callback step);
    /// Where it lies or is going, leaving aside any drag.
    const Pose& home() const { return home_; }

    void hold();
    /// Lets go of a held card, which stays where it is.
    void release();
    bool isHeld() const { return held_; }

private:
    /// The pictures that fold together with the side `side`.
    std::vector<Picture*> foldingLayers(const CardPicture& side) const;
    void showSide(bool faceUp);
    void unfold(Seat fromPlayer);
    void flatten();

    Card card_;
    bool animatedFlip_;
    Picture* shadowBot_ = nullptr;
    Picture* shadowPlayer_ = nullptr;
    CardPicture* face_ = nullptr;
    CardPicture* back_ = nullptr;
    Picture* overlay_ = nullptr;
    Picture* cardShading_ = nullptr;

    Pose home_;
    bool open_ = false;
    bool held_ = false;
    bool shaded_ = false;
    TransitionId flight_{};
    TransitionId flip_{};
    Scope pending_;
};

}  // namespace brambek::table
