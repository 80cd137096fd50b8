/// Takes to the server what the player has been given: a paid purchase, or the reward of a video. The store hears
/// that a purchase is finished only once the server has it, and so delivers it again after a crash; a reward waits on
/// the device.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "base/json.h"
#include "base/lifetime.h"
#include "platform/app_store.h"

namespace brambek {

class Request;
struct Reply;
struct Services;

namespace protocol {
struct Action;
struct Product;
}  // namespace protocol

class Settlements : public Owner {
public:
    Settlements(Services& services, AppStore& store) : services_(services), store_(store) {}

    /// Stores what the purchase about to begin will need, should it be another run that hears of it.
    void noteOrder(const protocol::Product& product, std::int64_t amount, std::string_view additional);
    std::string additionalOf(std::string_view name) const;

    /// Reports the purchase, calls `handOver`, and then asks the server for the goods until it has answered.
    /// A transaction that is being settled already is ignored.
    void settle(const StoreEvent& transaction, const Callback& handOver);

    /// Credits coins, crystals or experience that the player has been shown already, with `updateBalance`,
    /// `updateCrystals` or `updateExp`. It is stored first and sent unchanged until the server has answered without
    /// failing, in a later run too, and the server counts it once. Nothing is kept without a user id.
    void grant(const protocol::Action& credit, std::int64_t amount);
    /// Sends again what an earlier run granted and the server never answered.
    void resumeGrants();

private:
    /// True when the reply ends the attempts.
    using Landing = std::function<bool(const Reply&)>;

    /// Asks until `land` takes the reply, waiting longer after each failure.
    void attempt(std::function<Request()> ask, Landing land, double retryMs = 0);
    Request askForGoods(const StoreEvent& transaction, const protocol::Product& product);
    bool settled(const StoreEvent& transaction, const protocol::Product& product, const Reply& reply);
    Request creditPack(const StoreEvent& transaction, const protocol::Product& product);
    /// A credit with its time fixed, kept by `keep` along with that time.
    Json newCredit(std::int64_t amount, const std::function<void(const Json&)>& keep);
    Request send(const protocol::Action& action, const Json& credit);
    void sendGrant(const Json& grant, bool wasSent);
    bool landed(const Json& grant, const Reply& reply, bool isRepeat);
    void forget(const Json& grant);
    void finish(const StoreEvent& transaction, const protocol::Product* product);

    Services& services_;
    AppStore& store_;
    /// The identifiers of the transactions and the grants that wait for the server.
    std::set<std::string> open_;
};

}  // namespace brambek
