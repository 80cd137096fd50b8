/// The window in which a chosen gift is addressed, paid for and sent.
#pragma once

#include "services/friends_records.h"

namespace brambek {
struct Game;
}

namespace brambek::friends {

struct Recipient {
    UserID userID = 0;
    std::string userName;
};

/// A gift has gone out: the confirmation and the catalogue beneath it close at once.
struct RemoveSendGiftPopups {
    static constexpr std::string_view name = "remove_send_gift_popups";
};

void showSendGiftConfirmation(Game& game, const Recipient& recipient, const Gift& gift);

}  // namespace brambek::friends
