/// The server's catalogue of gifts, by category.
#pragma once

#include "screens/friends/gift_confirmation.h"

namespace brambek::friends {

void showGiftsToSend(Game& game, const Recipient& recipient);

}  // namespace brambek::friends
