/*
 * Acts out purchases against a ledger that it saves after changes. Listener calls and the question
 * to the player are queued in `due_` and run by poll(), never inside the call that caused them.
 * purchase() notes the awaited product, and answer() settles it, either through buy() or with a
 * cancelled or failed event. init() comes first, as it sets the listener and loads the ledger that
 * the other methods work on.
 */
#include "platform/desktop/test_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "base/digest.h"
#include "base/json.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace brambek {
namespace {

using State = StoreEvent::State;

constexpr std::int64_t secondsPerDay = 86'400;

}  // namespace

TestStore::TestStore(Files& files, const Clock& clock, std::vector<Listing> listings)
    : files_(files), clock_(clock), listings_(std::move(listings)) {}

void TestStore::init(Listener listener) {
    listener_ = std::move(listener);
    load();
    report({State::initialized});
    // A purchase that was never finished is reported again at each start, so a program that
    // stopped before granting it gets another chance.
    for (const Entry& entry : ledger_) {
        if (!entry.finished) report(State::purchased, entry);
    }
}

void TestStore::loadProducts(const ProductIds& products, const ProductIds& subscriptions, ProductListener listener) {
    std::vector<StoreProduct> known;
    for (const ProductIds* ids : {&products, &subscriptions}) {
        for (const std::string& id : *ids) {
            // An id without a listing is left out of the result and raises no error.
            if (const Listing* listing = find(id)) known.push_back({id, listing->price});
        }
    }
    due_.push_back([listener = std::move(listener), known = std::move(known)] { listener(known); });
}

void TestStore::purchase(const std::string& productId) {
    const Listing* listing = find(productId);
    // This failure leaves `awaited_` alone, so the earlier question still stands and can be
    // answered.
    if (!listing || awaited_) return report({.state = State::failed, .productId = productId});
    awaited_ = productId;
    // The pointer is still good at the next poll, because `listings_` is const and its elements
    // never move.
    due_.push_back([this, listing] { asked.emit(*listing); });
}

void TestStore::answer(Answer answer) {
    // Cleared before anything else, so a second answer to the same question does nothing.
    const auto productId = std::exchange(awaited_, std::nullopt);
    if (!productId) return;
    if (answer == Answer::buy) return buy(*productId);
    report({.state = answer == Answer::cancel ? State::cancelled : State::failed, .productId = *productId});
}

void TestStore::buy(const std::string& productId) {
    // The count keeps purchases within one millisecond apart: at 1700000000000 ms, with two
    // entries in the ledger, the identifier is 1700000000000n3.
    ledger_.push_back({fmt::format("{}n{}", clock_.unixMs(), ledger_.size() + 1), productId, clock_.unixSeconds()});
    if (save()) return report(State::purchased, ledger_.back());
    // A purchase that could not be saved is taken back, as it would be forgotten at the next
    // start.
    ledger_.pop_back();
    report({.state = State::failed, .productId = productId});
}

void TestStore::restore() {
    for (const Entry& entry : ledger_) {
        if (isRestorable(entry)) report(State::restored, entry);
    }
}

bool TestStore::isRestorable(const Entry& entry) const {
    const Listing* listing = find(entry.productId);
    if (!listing || listing->consumable || !entry.finished) return false;
    // Zero days means no expiry. A listing of 30 days lasts 30 * 86400 = 2592000 seconds, so one
    // bought at second 1000000 can be restored until just before second 3592000.
    return listing->days == 0 || entry.boughtAt > clock_.unixSeconds() - listing->days * secondsPerDay;
}

void TestStore::finishTransaction(const StoreEvent& transaction) {
    const auto entry = std::ranges::find(ledger_, transaction.identifier, &Entry::identifier);
    // An unknown identifier is ignored, and finishing an entry twice writes the file just once.
    if (entry != ledger_.end() && !std::exchange(entry->finished, true)) save();
}

void TestStore::consumePurchase(const std::string& productId) {
    for (Entry& entry : ledger_) {
        // Marks all finished purchases of the product together. Unfinished ones still wait for
        // finishTransaction().
        if (entry.productId == productId && entry.finished) entry.consumed = true;
    }
    save();
    report({.state = State::consumed, .productId = productId});
}

void TestStore::poll() {
    // The queue is emptied before its calls run, so a callback may queue more without disturbing
    // this loop. What it adds waits for the next poll.
    for (const Callback& call : std::exchange(due_, {})) call();
}

const TestStore::Listing* TestStore::find(const std::string& productId) const {
    const auto found = std::ranges::find(listings_, productId, &Listing::productId);
    return found == listings_.end() ? nullptr : &*found;
}

void TestStore::report(StoreEvent event) {
    due_.push_back([this, event = std::move(event)] {
        if (listener_) listener_(event);
    });
}

void TestStore::report(State state, const Entry& entry) {
    // The last field depends only on the product and the identifier, so an entry carries the same
    // value when it is purchased and when it is restored.
    report({state, entry.identifier, entry.productId, "test" + md5Hex(entry.productId + entry.identifier)});
}

void TestStore::load() {
    ledger_.clear();
    for (const Json& row : Json::decode(files_.read(ledgerFile, Folder::documents).value_or(""))) {
        const auto identifier = row["id"].asText();
        const auto productId = row["product"].asText();
        // A row without an identifier or product is skipped, while other missing fields take
        // defaults. A missing time becomes 0, which makes a subscription count as run out.
        if (!identifier || !productId) continue;
        ledger_.push_back({*identifier, *productId, row["time"].asInt64().value_or(0),
                           row["finished"].asBool().value_or(false), row["consumed"].asBool().value_or(false)});
    }
}

bool TestStore::save() {
    Json rows = Json::array();
    for (const Entry& entry : ledger_) {
        rows.push(Json::object({{"id", entry.identifier},
                                {"product", entry.productId},
                                {"time", entry.boughtAt},
                                {"finished", entry.finished},
                                {"consumed", entry.consumed}}));
    }
    return files_.write(ledgerFile, Folder::documents, rows.dump());
}

}  // namespace brambek
