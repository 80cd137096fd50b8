/*
 * Subscribes three handlers in the owner's name, each of which hands its event on to a window or
 * to the friends service.
 */
#include "screens/friends/listeners.h"

#include "screens/friends/gift_notice.h"
#include "screens/friends/profile_card.h"
#include "services/friends_api.h"
#include "services/payments.h"
#include "shell/event_dispatcher.h"
#include "toolkit/avatar.h"

namespace brambek::friends {

void addListeners(Game& game, const Owner& owner) {
    game.eventDispatcher.on<AvatarTapped>(owner, [&game](const AvatarTapped& event) {
        // openProfile needs an owner for its request, so a tap that comes without a parent is
        // ignored.
        if (event.parent) openProfile(game, event.userID, *event.parent);
    });
    game.eventDispatcher.on<GiftReceived>(
        owner, [&game](const GiftReceived& event) { giftSentReceived(game, GiftAction::gift_received, event.gift); });
    game.eventDispatcher.on<UnattendedPurchase>(owner, [&game](const UnattendedPurchase& event) {
        // A purchase whose additional data does not read as a gift order is passed over.
        if (const auto gift = readGiftOrder(Json::decode(event.additional))) game.friendsAPI.sendPaidGift(*gift);
    });
}

}  // namespace brambek::friends
