/// The scene "lobby": the rankings and the waiting tables under a header bar.
#pragma once

#include <memory>

#include "toolkit/screen.h"

namespace brambek::lobby {

struct Visit;

class LobbyScene : public Screen {
public:
    explicit LobbyScene(Game& game);
    ~LobbyScene() override;

private:
    void create() override;
    void onShow() override;
    void onHide() override;

    void drawDynamicContent();
    void onSystemEvent(SystemEvent event);

    /// Ends when the scene hides.
    std::unique_ptr<Visit> visit_;
};

}  // namespace brambek::lobby
