/*
 * Takes a sale to the app store or to the web payment. `sell` goes straight to the store unless
 * the web payment is offered, in which case a dialog lets the player pick, starts that payment and
 * closes. Both ways use the product and `additional`; the amount and `onPurchased` go only to the
 * store, the description and the two web hooks only to the web payment.
 */
#include "screens/shop/selling.h"

#include "services/payments.h"
#include "services/web_payment.h"
#include "shell/config.h"
#include "shell/session.h"
#include "toolkit/dialog.h"

namespace brambek::shop {
namespace {

// The hooks are set with the invoice in hand, so that they cannot answer for another sale's page.
void payOnWeb(WebPayment& web, const Sale& sale) {
    const WebPurchase purchase{.purchaseName = sale.product, .additional = sale.additional};
    // The sale is captured by copy, since the invoice may come when the caller's `Sale`, often a
    // temporary, is gone.
    web.getPurchaseData(purchase, web, [&web, sale](const Invoice& invoice) {
        // Each sale overwrites both hooks, with empty ones too, so that none is left over from the
        // sale before.
        web.purchasePostListenerRK = sale.onWebPaid;
        web.purchasePostListenerRKFailed = sale.onWebFailed;
        web.paymentRequest(invoice, sale.description);
    });
}

class PaymentMethodWindow : public Dialog {
public:
    PaymentMethodWindow(Game& game, const Sale& sale) : Dialog(game, {.darkness = 0.85f}) {
        addPicture({.image = "images/shop-new/payment-popup"});
        // Four suits in steps of 52 stand at -78, -26, 26 and 78, evenly around the middle.
        for (float suitX = -78; const std::string suit : {"chervi", "kresti", "bubi", "piki"}) {
            addPicture({.image = "images/masti-" + suit, .at = {suitX, -112}, .scale = 0.75f});
            suitX += 52;
        }
        addLabel({.text = "ВЫБЕРИТЕ СПОСОБ ОПЛАТЫ", .at = {0, -54}, .size = 31, .font = PTSERIF, .color = ink::gold});
        addMethod("images/shop-new/pay-store", "payment_store", -140, [&game, sale] { sellInStore(game, sale); });
        addMethod("images/shop-new/pay-web", "payment_web", 140, [&game, sale] { payOnWeb(game.webPayment, sale); });
        addCloseButton({312, -172});
    }

private:
    void addMethod(std::string_view logo, std::string_view label, float x, Callback pay) {
        const ButtonSpec spec{.image = "images/shop-new/pay-btn",
                              .label = label,
                              .at = {x, 66},
                              .fontSize = 19,
                              .labelAt = {0, 30},
                              .labelWidth = 196,
                              .icon = logo,
                              .iconAt = {0, -22},
                              .once = true};
        addButton(spec, [this, pay = std::move(pay)] {
            // This guards the two buttons against each other: once one of them has begun to close
            // the window, the other starts no second payment.
            if (isClosing()) return;
            pay();
            close();
        });
    }
};

void choosePaymentMethod(Game& game, const Sale& sale) {
    openDialog<PaymentMethodWindow>(game, sale);
}

}  // namespace

bool isWebPaymentOffered(const Game& game) {
    // `PremiumPanel` asks this too, to decide on its subscription note, so a new condition here
    // also changes what that panel shows.
    return game.session.russianUser && game.session.altPayment && !game.config.isIOS();
}

void sellInStore(Game& game, const Sale& sale) {
    game.payments.purchaseGame({sale.product, sale.amount, sale.additional, sale.onPurchased});
}

void sell(Game& game, const Sale& sale) {
    if (isWebPaymentOffered(game)) return choosePaymentMethod(game, sale);
    sellInStore(game, sale);
}

}  // namespace brambek::shop
