#include "screens/lobby/greetings.h"

#include "screens/rewards/lobby_notices.h"
#include "screens/setup/notification_prompt.h"
#include "screens/setup/terms_window.h"
#include "services/chat.h"
#include "services/server_api.h"
#include "shell/event_dispatcher.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "toolkit/screen.h"

namespace brambek::lobby {

void greetPlayer(Screen& scene) {
    Game& game = scene.game;
    rewards::showDueRewards(game, scene);
    getBalance(game);
    updateUserStatus(game);
    if (!game.session.blacklistInited) game.eventDispatcher.dispatch(GetIgnoredUsersForChat{});

    if (game.settings.getNumber("online_games") >= 1) setup::allowNotifications(game);
    if (!game.settings.isOn("terms_accepted")) setup::showAcceptToTerms(game);
}

}  // namespace brambek::lobby
