/// The dark stage on which a prize is celebrated.
#pragma once

#include "shell/constants.h"
#include "toolkit/dialog.h"

namespace brambek {

/// It goes at once on a tap or the back key, and fades out by itself after `lifetime`.
class Reveal : public Dialog {
public:
    Reveal(Game& game, int fadeInTime, int lifetime) : Dialog(game, {.darkness = 0.85, .fadeTime = fadeInTime}) {
        addTapArea({}, game.stage.size() * 2, [this] { dismiss(); });
        onBack([this] { dismiss(); });
        animate({.time = 250, .delay = lifetime, .alpha = 0, .onComplete = [this] { dismiss(); }});
    }

private:
    void dismiss() {
        remove();
        closed.emit();
    }
};

/// A kind of chest, counted from 1. One that does not exist looks like the nearest that does.
inline const LootBox& lootBoxOf(std::int64_t kind) {
    return lootBoxData[static_cast<std::size_t>(std::clamp<std::int64_t>(kind, 1, std::ssize(lootBoxData)) - 1)];
}

}  // namespace brambek
