/// The app store of a machine that has none. No money moves; its ledger is a file in the documents folder.
#pragma once

#include <cstdint>
#include <optional>

#include "base/signal.h"
#include "platform/app_store.h"

namespace brambek {

class Clock;
class Files;

class TestStore final : public AppStore {
public:
    static constexpr const char* ledgerFile = "test_store.json";

    /// What a publisher would enter in a store's console.
    struct Listing {
        std::string productId;
        std::string price;
        bool consumable = true;
        /// Of a subscription. It runs out after them, and is not renewed.
        int days = 0;
    };

    enum class Answer { buy, cancel, fail };

    TestStore(Files& files, const Clock& clock, std::vector<Listing> listings);

    /// A purchase waits for the player's `answer`. Another that is asked for meanwhile fails.
    Signal<const Listing&> asked;
    void answer(Answer answer);

    void init(Listener listener) override;
    void loadProducts(const ProductIds& products, const ProductIds& subscriptions, ProductListener listener) override;
    void purchase(const std::string& productId) override;
    void purchaseSubscription(const std::string& productId) override { purchase(productId); }
    void restore() override;
    void finishTransaction(const StoreEvent& transaction) override;
    void consumePurchase(const std::string& productId) override;
    void poll() override;

private:
    struct Entry {
        std::string identifier;
        std::string productId;
        /// In seconds since 1970.
        std::int64_t boughtAt = 0;
        bool finished = false;
        bool consumed = false;
    };

    const Listing* find(const std::string& productId) const;
    bool isRestorable(const Entry& entry) const;
    void buy(const std::string& productId);
    void report(StoreEvent event);
    void report(StoreEvent::State state, const Entry& entry);
    void load();
    bool save();

    Files& files_;
    const Clock& clock_;
    const std::vector<Listing> listings_;
    std::vector<Entry> ledger_;
    std::optional<std::string> awaited_;
    Listener listener_;
    std::vector<Callback> due_;
};

}  // namespace brambek
