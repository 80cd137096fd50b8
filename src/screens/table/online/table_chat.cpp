/*
 * Adds a chat panel to a layer if chat is wanted, and publishes on the channel what the user
 * writes there.
 */
#include "screens/table/online/table_chat.h"

#include "screens/chat/chat_panel.h"
#include "services/online.h"
#include "shell/session.h"
#include "shell/settings.h"

namespace brambek::table {

Group* addTableChat(View& layer) {
    Game& game = layer.game;
    if (!game.chat.isEnabled() || game.session.onlineSelectedGame.disableChat) return nullptr;
    View& container = layer.addView();
    // The level is read once, here, so messages keep it even if the setting changes during the
    // match.
    chat::init(
        container, [&game, level = game.settings.getInt("globalRank")](std::string_view text, std::int64_t time) {
            game.online.publish(protocol::MessageID::chatmessage, chatMessageValue(game.player, level, text, time));
        });
    return &container;
}

}  // namespace brambek::table
