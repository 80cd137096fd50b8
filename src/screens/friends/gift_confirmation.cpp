/*
 * Takes a chosen gift through addressing, payment and sending. Pressing send builds an order; one
 * that is already paid for is sent again, real money goes through the shop, and coins or crystals
 * are checked, queued, charged and sent. The outcome returns over the bus as a SendGiftStatus,
 * matched to this window by the order's key. Success closes the gift windows, asks for the chat
 * again and shows a notice, while failure unlocks the button for another try.
 */
#include "screens/friends/gift_confirmation.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "protocol/actions/friends.h"
#include "protocol/products.h"
#include "screens/friends/gift_notice.h"
#include "screens/friends/gift_tile.h"
#include "screens/friends/parts.h"
#include "screens/shop/premium_window.h"
#include "screens/shop/selling.h"
#include "services/friends_api.h"
#include "services/payments.h"
#include "services/server_api.h"
#include "shell/event_dispatcher.h"
#include "shell/settings.h"
#include "shell/translation.h"
#include "toolkit/checkbox.h"
#include "toolkit/custom_popup.h"
#include "toolkit/formats.h"
#include "toolkit/layout.h"
#include "toolkit/text_entry.h"

namespace brambek::friends {
namespace {

// The anonymous option and the send button share this row.
constexpr float lastRow = 288;

class GiftConfirmation : public TallWindow {
public:
    GiftConfirmation(Game& game, Recipient recipient, Gift gift)
        : TallWindow(game, "friends_send_a_gift"), recipient_(std::move(recipient)), gift_(std::move(gift)) {
        addPicture({.image = "images/friends/gift-stage", .at = {0, -188}, .scale = 0.86f});
        addGiftTile(*this, gift_.present, {.at = {0, -196}, .size = 170, .showsBackgroundAtOnce = true});
        addPrice({0, -78});
        addRecipient(2);
        addMessage(80);
        addAnonymousOption();
        sendButton_ = &addButton(
            {.image = "images/friends/get-btn", .label = "friends_send", .at = {136, lastRow}, .scale = 0.95f},
            [this] { send(); });

        game.eventDispatcher.on<RemoveSendGiftPopups>(*this, [this] { remove(); });
        game.eventDispatcher.on<SendGiftStatus>(*this, [this](const SendGiftStatus& event) {
            // Statuses of other orders pass over the same bus. Until something is sent `order_` is
            // empty, and an empty optional equals no key, so such events are ignored.
            if (event.order == order_) finishSending(event.status);
        });
    }

private:
    // Shows the amount in the gift's own currency. Crystals and coins get an icon; a real-money
    // gift shows the local price if its product is known, and otherwise keeps the plain number
    // from `price`.
    void addPrice(Vec2 at) {
        std::string amount = spare_number(gift_.price);
        std::string_view icon;
        if (gift_.kind() == Gift::Kind::crystals) {
            amount = toText(gift_.priceCrystals);
            icon = "images/shop-new/crystal";
        } else if (gift_.kind() == Gift::Kind::coins) {
            icon = "images/friends/table-block-coin";
        } else if (protocol::findProduct(gift_.present.purchaseName)) {
            amount = game.payments.localPrice(gift_.present.purchaseName);
        }
        std::vector<RowItem> line{addLabel({.key = "friends_price", .text = translate("friends_price") + ": "}),
                                  {addLabel({.text = amount, .size = 28, .color = ink::gold}), 4}};
        if (!icon.empty()) line.emplace_back(addPicture({.image = icon, .size = Vec2{34, 34}}), 8);
        createAndAlignHorizontalGroup(*this, at, line);
    }

    void addRecipient(float middle) {
        addPicture({.image = "images/friends/gift-recipient", .at = {0, middle}});
        addRoundAvatar(*this, recipient_.userID, {-214, middle - 1}, 0.88f);
        addLabel({.key = "friends_receiver",
                  .text = translate("friends_receiver") + ":",
                  .at = {-158, middle - 18},
                  .size = 18,
                  .color = ink::muted,
                  .anchor = anchor::left});
        addLabel({.text = recipient_.userName,
                  .at = {-158, middle + 11},
                  .size = 28,
                  .color = ink::gold,
                  .anchor = anchor::left,
                  .maxWidth = 400});
    }

    void addMessage(float top) {
        addHeading(*this, {.key = "message",
                           .text = translate("message") + " (" + translate("friends_optional") + ")",
                           .at = {0, top}});
        const Vec2 middle{0, top + 90};
        addPicture({.image = "images/friends/gift-message", .at = middle});
        message_ = &addTextEntry({.at = middle,
                                  .size = {508, 116},
                                  .fontSize = 21,
                                  .color = ink::onParchment,
                                  .align = Align::center,
                                  .maxLength = protocol::maxGiftMessageLength,
                                  .wraps = true});
    }

    void addAnonymousOption() {
        anonymousLabel_ = &addLabel(
            {.key = "friends_anonymously", .at = {-206, lastRow}, .size = 24, .anchor = anchor::left, .maxWidth = 200});
        anonymous_ = &addCheckbox({.at = {-240, lastRow}}, [this](bool isTicked) {
            // With a ban in force, a tick is taken back at once: `isTicked` is true, setAnonymous
            // gets false, and the popup gives the reason.
            setAnonymous(isTicked && !refusesAnonymous_);
            if (refusesAnonymous_) showCustomPopup(game, translate("friends_anonymous_gifts_banned"));
        });
        setAnonymous(false);
        // The answer may come after the player has ticked the box, so a ban also clears a tick
        // that is already there. It needs the label and the checkbox, which setAnonymous uses.
        game.friendsAPI.getAnonymousGiftBan(recipient_.userID, *this, [this](bool isBanned) {
            refusesAnonymous_ = isBanned;
            if (isBanned) setAnonymous(false);
        });
    }

    void setAnonymous(bool isAnonymous) {
        anonymous_->setChecked(isAnonymous);
        anonymousLabel_->fill = isAnonymous ? ink::caption : Color::hex(0x8E918C);
    }

    void send() {
        GiftOrder order{recipient_.userID, gift_.id, message_->text(), anonymous_->isChecked()};
        // Asked before any check or charge: if this order is found among the paid ones, the window
        // only waits under the key it already has, and the player doesn't pay twice.
        if (const auto waiting = game.friendsAPI.retryPaidGift(order)) return awaitStatus(*waiting);
        // For real money the shop handles payment, so the player's coins and crystals don't
        // matter.
        if (gift_.kind() != Gift::Kind::realMoney && !checkMeans()) return;

        order.order = game.friendsAPI.newGiftOrderKey();
        // The key has to be in place before payment starts, or a status that came back quickly
        // would match nothing and leave the window waiting.
        awaitStatus(order.order);
        gift_.kind() == Gift::Kind::realMoney ? buy(order) : payAndSend(order);
    }

    /// Tells the player what is lacking, if anything is.
    bool checkMeans() const {
        // Positive means lacking, negative means left over. A price of 500 with a balance of 320
        // gives 180, the amount the popup names; with 700 it gives -200 and the check goes on.
        // Crystals are looked at first, then coins, then premium, and only the first lack is told.
        const std::int64_t coinsShort = gift_.price - game.settings.getNumberSecured("balance");
        const std::int64_t crystalsShort = gift_.priceCrystals - game.settings.getNumberSecured("crystals");
        if (crystalsShort > 0) {
            showCustomPopup(
                game, replaceAll(translate("friends_you_need_more_crystals"), "##AMOUNT##", toText(crystalsShort)));
        } else if (coinsShort > 0) {
            showCustomPopup(game, replaceAll(translate("friends_you_need_more_vadudezezur"), "##AMOUNT##",
                                             spare_number(coinsShort)));
        } else if (gift_.present.premium && !game.player.isPremium) {
            shop::showPremiumWindow(game);
            showCustomPopup(game, translate("friends_you_need_premium"));
        } else {
            return true;
        }
        return false;
    }

    // The gift is in the queue before the money goes, so that no failure can lose it.
    void payAndSend(const GiftOrder& order) const {
        game.friendsAPI.savePaidGiftToSecuredSettings(order);
        if (gift_.kind() == Gift::Kind::crystals) {
            // A negative increment is a charge.
            incrementCrystalsOnTheServer(game, -gift_.priceCrystals);
        } else {
            incrementBalanceOnTheServer(game, -gift_.price);
        }
        game.friendsAPI.sendGift(order);
    }

    // The hooks outlive this window: a purchase that completes is still delivered.
    void buy(const GiftOrder& order) const {
        const std::string& name = gift_.present.purchaseName;
        const auto* product = protocol::findProduct(name);
        // Falls back step by step: the product's own description, then a translation under the
        // purchase name if there is one, then an empty text.
        std::string description(product ? product->descriptionRu : "");
        if (description.empty() && game.translation.has(name)) description = translate(name);

        // `report` is called only within this function, so it may capture by reference. The hooks
        // it returns carry their own copy of the event and a reference to the bus, and don't touch
        // the window.
        const auto report = [&](bool status) {
            return [&bus = game.eventDispatcher, event = SendGiftStatus{status, order.order}] { bus.dispatch(event); };
        };
        shop::sell(game, {.product = name,
                          .description = description,
                          .additional = describeGiftOrder(order),
                          .onPurchased = [&friendsAPI = game.friendsAPI, order] { friendsAPI.sendPaidGift(order); },
                          .onWebPaid = report(true),
                          .onWebFailed = report(false)});
    }

    // Locking the button keeps a second press from starting another order while this one is under
    // way.
    void awaitStatus(std::string order) {
        order_ = std::move(order);
        sendButton_->isLocked = true;
    }

    void finishSending(bool isSent) {
        // The window stays open with its message and options. The next press runs send() again,
        // which looks for a paid order before it charges anything.
        if (!isSent) {
            sendButton_->isLocked = false;
            return showCustomPopup(game, translate("friends_gift_sending_failed"));
        }
        getBalance(game);
        game.eventDispatcher.dispatch(RemoveSendGiftPopups{});
        game.eventDispatcher.dispatch(GetChat{recipient_.userID});
        giftSentReceived(game, GiftAction::gift_sent, gift_.present);
    }

    Recipient recipient_;
    Gift gift_;
    bool refusesAnonymous_ = false;
    /// The key of the gift that this window has sent.
    std::optional<std::string> order_;

    // These four are set by the constructor and the helpers it calls.
    TextEntry* message_ = nullptr;
    Checkbox* anonymous_ = nullptr;
    Label* anonymousLabel_ = nullptr;
    Button* sendButton_ = nullptr;
};

}  // namespace

void showSendGiftConfirmation(Game& game, const Recipient& recipient, const Gift& gift) {
    // While one confirmation is open, choosing a gift again does nothing, so there are never two
    // windows to pay in.
    if (!isOpen<GiftConfirmation>(game)) openDialog<GiftConfirmation>(game, recipient, gift);
}

}  // namespace brambek::friends
