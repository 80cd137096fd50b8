/// The question that a tap on a chat message asks: delete this one, or the whole conversation?
#pragma once

#include "services/friends_records.h"

namespace brambek {
struct Game;
}

namespace brambek::friends {

void deleteMessage(Game& game, const ChatMessage& message, UserID friendID);

}  // namespace brambek::friends
