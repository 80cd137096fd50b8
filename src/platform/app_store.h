/// The in-app purchases of the device's app store.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brambek {

struct StoreEvent {
    enum class State { initialized, purchased, restored, failed, cancelled, consumed };

    State state;
    /// Names the transaction. It stays the same when an unfinished one is delivered again.
    std::string identifier{};
    std::string productId{};
    std::string receipt{};
};

struct StoreProduct {
    std::string productId;
    std::string localizedPrice;
};

/// Listeners run in a later `poll`, never inside the call that asked.
class AppStore {
public:
    using Listener = std::function<void(const StoreEvent&)>;
    using ProductListener = std::function<void(const std::vector<StoreProduct>&)>;
    using ProductIds = std::vector<std::string>;

    virtual ~AppStore() = default;

    /// `listener` hears that the store is ready, then of each purchase that was never finished, then of all to come.
    virtual void init(Listener listener) = 0;
    /// A store that does not tell subscriptions apart takes them in the first list.
    virtual void loadProducts(const ProductIds& products, const ProductIds& subscriptions,
                              ProductListener listener) = 0;

    virtual void purchase(const std::string& productId) = 0;
    virtual void purchaseSubscription(const std::string& productId) = 0;
    /// Reports the running subscriptions, and what was bought for good.
    virtual void restore() = 0;

    /// Until then the store delivers the purchase again at every start.
    virtual void finishTransaction(const StoreEvent& transaction) = 0;
    /// Uses up the finished purchases of a product.
    virtual void consumePurchase(const std::string& productId) = 0;

    virtual void poll() = 0;
};

}  // namespace brambek
