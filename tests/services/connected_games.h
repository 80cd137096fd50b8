#pragma once
/// Games that have an account on the stand-in and stand past their intro.

#include <gmock/gmock.h>

#include "services/gateway.h"
#include "shell/event_dispatcher.h"
#include "shell/player.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "standin/core.h"
#include "tests/support/games.h"

namespace brambek {

class ConnectedGames : public testing::Test {
protected:
    explicit ConnectedGames(int count = 1) : games({.count = count, .standin = true}) {
        games.finishIntro();
        settle();
    }

    /// Long enough for a reply and for the requests that follow from it.
    void settle() { games.wait(200); }

    /// The events of that kind from now on.
    template <class Event>
    const std::vector<Event>& heard(int number = 1) {
        const auto events = std::make_shared<std::vector<Event>>();
        games.game(number).eventDispatcher.template on<Event>(owner,
                                                              [events](const Event& e) { events->push_back(e); });
        return *events;
    }

    Games games;
    Game& game = games.game();
    Scope owner;
};

}  // namespace brambek
