/// Takes a paid purchase to the server. The store hears that it is finished only once the server has it, and so
/// delivers it again after a crash.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "base/lifetime.h"
#include "platform/app_store.h"

namespace brambek {

class Request;
struct Services;

namespace protocol {
struct Product;
}

class Settlements : public Owner {
public:
    Settlements(Services& services, AppStore& store) : services_(services), store_(store) {}

    /// Stores what the purchase about to begin will need, should it be another run that hears of it.
    void noteOrder(const protocol::Product& product, std::int64_t amount, std::string_view additional);
    std::string additionalOf(std::string_view name) const;

    /// Reports the purchase, calls `handOver`, and then asks the server for the goods until it has answered.
    /// A transaction that is being settled already is ignored.
    void settle(const StoreEvent& transaction, const Callback& handOver);

private:
    void attempt(const StoreEvent& transaction, const protocol::Product& product, double retryMs);
    Request askForGoods(const StoreEvent& transaction, const protocol::Product& product);
    Request creditPack(const StoreEvent& transaction, const protocol::Product& product);
    void finish(const StoreEvent& transaction, const protocol::Product* product);

    Services& services_;
    AppStore& store_;
    /// The identifiers of the transactions that wait for the server.
    std::set<std::string> open_;
};

}  // namespace brambek
