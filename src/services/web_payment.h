#pragma once
/// Paying on an outside gateway's page in place of the app store: an invoice from our server, then the page.

#include <functional>
#include <string>
#include <string_view>

#include "services/gateway.h"

namespace brambek {

struct Services;

/// Asks for a page to be shown over the game.
struct OpenWebPopup {
    static constexpr std::string_view name = "openWebPopup";
    std::string url;
    /// To be asked before each address is loaded. The popup closes when the answer is no.
    std::function<bool(std::string_view url)> shouldLoad;
};

struct WebPurchase {
    std::string purchaseName;
    std::string message{};
    /// A JSON text for the server.
    std::string additional{};
};

struct Invoice {
    std::string id;
    double price = 0;  ///< In roubles.
};

class WebPayment : public Owner {
public:
    explicit WebPayment(Services& services) : services_(services) {}

    Request getPurchaseData(const WebPurchase& purchase, const Owner& owner,
                            std::function<void(const Invoice&)> listener);
    /// Opens the merchant's page. `description` names the product in Russian.
    void paymentRequest(const Invoice& invoice, std::string_view description);

    /// Set by the selling window, through `ownedBy`. The page's outcome calls one and clears both.
    Callback purchasePostListenerRK;
    Callback purchasePostListenerRKFailed;

private:
    std::string merchantPage(const Invoice& invoice, std::string_view description) const;
    bool shouldLoad(std::string_view url);

    Services& services_;
};

}  // namespace brambek
