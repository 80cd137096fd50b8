/*
 * Takes a purchase from a server invoice to a payment page in a popup, and reports how the payment
 * ended. The listener of getPurchaseData receives the id and price that paymentRequest needs to
 * build the page's address. From then on the popup asks shouldLoad about each address, and a word
 * in that address either lets the page go on or ends the payment through one of the two purchase
 * listeners. The session's suspendedByAdView flag spans the opening: paymentRequest raises it, and
 * the timer or the outcome lowers it.
 */
#include "services/web_payment.h"

#include <utility>

#include "base/form.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/stage.h"
#include "protocol/actions/shop.h"
#include "services/reply_reading.h"
#include "services/services.h"
#include "shell/config.h"
#include "shell/event_dispatcher.h"
#include "shell/session.h"

namespace brambek {
namespace {

/// How long the opening page may send the game to the background without ending it.
constexpr double suspendGraceMs = 5000;

std::optional<Invoice> readInvoice(const Json& json) {
    const auto price = json["pr"].asNumber();
    // The id must be non-empty and the price must read as a number; a price of 0 still makes an
    // invoice.
    if (textOrEmpty(json["id"]).empty() || !price) return std::nullopt;
    return Invoice{textOrEmpty(json["id"]), *price};
}

std::string fiscalReceipt(std::string_view description, double price) {
    const Json item = Json::object({
        {"name", std::string(description) + " в игре Брамбек HD"},
        {"quantity", 1},
        {"sum", price},
        {"payment_method", "full_payment"},
        {"payment_object", "commodity"},
        {"tax", "none"},
    });
    return Json::object({{"sno", "usn_income"}, {"items", Json::array().push(item)}}).dump();
}

}  // namespace

Request WebPayment::getPurchaseData(const WebPurchase& purchase, const Owner& owner,
                                    std::function<void(const Invoice&)> listener) {
    if (purchase.purchaseName.empty()) return {};
    const protocol::Values values{
        {"game_name", purchase.purchaseName}, {"message", purchase.message}, {"additional", purchase.additional}};
    return services_.gateway.call(protocol::actions::getPurchaseData, values)
        .listen(owner, whenDecoded(readInvoice, std::move(listener)));
}

void WebPayment::paymentRequest(const Invoice& invoice, std::string_view description) {
    services_.session.suspendedByAdView = true;
    services_.stage.timers.after(*this, suspendGraceMs, [this] { services_.session.suspendedByAdView = false; });
    if (invoice.id.empty() || description.empty()) return;

    services_.eventDispatcher.dispatch(OpenWebPopup{
        merchantPage(invoice, description),
        [payment = Handle<WebPayment>(*this)](std::string_view url) { return payment && payment->shouldLoad(url); },
    });
}

std::string WebPayment::merchantPage(const Invoice& invoice, std::string_view description) const {
    const Config& config = services_.config;
    const std::string sum = toText(invoice.price);
    // The query and the signature share these exact texts of sum and receipt. Formatting either
    // one anew for one of the two places could make them disagree.
    const std::string receipt = fiscalReceipt(description, invoice.price);
    const Form query{
        {"MerchantLogin", config.merchant.login},
        {"OutSum", sum},
        {"InvId", invoice.id},
        {"Description", std::string(description)},
        {"Receipt", receipt},
        {"SignatureValue", merchantSignature(config.merchant, sum, invoice.id, receipt)},
    };
    return config.merchantAddress + "?" + query.encode();
}

bool WebPayment::shouldLoad(std::string_view url) {
    // An address that holds both words counts as paid.
    const bool paid = contains(url, "success");
    if (!paid && !contains(url, "failed")) return true;

    // Both listeners are taken out before either runs, so a hook may set new ones for another
    // purchase without losing them, and a second outcome address finds nothing left to call.
    const Callback onPaid = std::exchange(purchasePostListenerRK, {});
    const Callback onFailed = std::exchange(purchasePostListenerRKFailed, {});
    services_.session.suspendedByAdView = false;
    if (const Callback& hook = paid ? onPaid : onFailed) hook();
    return false;
}

}  // namespace brambek
