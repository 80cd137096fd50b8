/// The small window that tells of a gift that went out or came in.
#pragma once

#include "services/server_events.h"

namespace brambek {
struct Game;
}

namespace brambek::friends {

enum class GiftAction { gift_sent, gift_received };

/// For a received gift, OK leads on to the player's presents.
void giftSentReceived(Game& game, GiftAction action, const Present& present);

}  // namespace brambek::friends
