/// The base of the game's scenes.
#pragma once

#include "engine/scenes.h"
#include "toolkit/button.h"

namespace brambek {

/// It is laid out in screen coordinates. It notes its name in the diagnostic record when it shows; when it hides, the
/// pending requests are cancelled and it removes itself, with every timer, transition and listener that it owns.
class Screen : public Scene, public Builder {
public:
    enum class WhenHidden { removed, kept };

    explicit Screen(Game& game, WhenHidden whenHidden = WhenHidden::removed)
        : Scene(game.stage), Builder(game, *this), whenHidden_(whenHidden) {}

protected:
    /// After `create`, on each visit.
    virtual void onShow() {}
    /// After the pending requests have been cancelled, so that one sent from here goes out.
    virtual void onHide() {}

private:
    void willShow() final;
    void didShow() final { onShow(); }
    void willHide() final { onHide(); }
    void didHide() final;

    WhenHidden whenHidden_;
};

}  // namespace brambek
