#pragma once
/// The whole stand-in without its sockets: it takes requests, relay bytes and the time, and gives answers.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/lifetime.h"
#include "base/random.h"
#include "base/signal.h"
#include "standin/accounts.h"
#include "standin/calendar.h"
#include "standin/designs.h"
#include "standin/relay.h"
#include "standin/router.h"
#include "standin/settings.h"
#include "standin/store.h"
#include "standin/tables.h"

namespace brambek::standin {

/// The content of a file of the resource folder, by its relative name.
using ResourceReader = std::function<std::optional<std::string>(const std::string& name)>;

/// False when the letter could not be sent.
using MailSender = std::function<bool(const std::string& address, const std::string& text)>;

/// A web payment that the merchant page has taken.
struct Invoice {
    std::int64_t id = 0;
    UserID user = 0;
    std::string product;
    std::string message;
    std::string additional;
};

/// What can be paid for on the merchant page.
struct WebProduct {
    std::int64_t roubles = 0;
    /// Credits the goods. It runs once per invoice, before the page reports success.
    std::function<void(const Invoice&)> deliver;
};

struct Setup {
    Settings settings{};
    std::string databasePath = Store::inMemory;
    ResourceReader readResource = [](const std::string&) { return std::nullopt; };
    MailSender sendMail = [](const std::string&, const std::string&) { return false; };
    std::uint64_t seed = 1;
    std::int64_t unixMs = 0;
};

/// The members are what the features share; each feature in features/ adds its actions and tables to them.
class Core : public Owner {
public:
    /// Throws when the database cannot be used.
    explicit Core(Setup setup);

    Response handle(const Request& request) { return router.handle(request); }
    /// Call it often, about once a frame. An earlier time than the last is ignored.
    void advanceTo(std::int64_t unixMs);

    /// `function` with this core, and then `arguments`, as its first parameters: a feature's handler.
    auto bind(auto function, auto... arguments) { return std::bind_front(function, std::ref(*this), arguments...); }

    /// Makes an object that lives as long as the core: the state of a feature.
    template <class T, class... Arguments>
    T& keep(Arguments&&... arguments) {
        const auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        kept_.push_back(object);
        return *object;
    }

    Settings settings;
    ResourceReader readResource;
    MailSender sendMail;
    Calendar calendar;
    Random random;
    Store store;
    Accounts accounts{store, calendar};
    Designs designs{store};
    Tables tables{store, calendar};
    Router router{store, accounts, settings.signing};
    Relay relay{settings.relayDigit};
    /// By the name that `getPurchaseData` is given.
    std::map<std::string, WebProduct> webProducts;

    /// A purchase in the app store has been reported for the first time, with its short product name.
    Signal<UserID, std::string_view> storePurchase;

    /// After every step of the time, and then whenever a new second has begun.
    Signal<> tick;
    Signal<> everySecond;

    // Replies that several features fill: each listener adds its fields.
    Signal<const Account&, Json&> playerInfoReply;
    Signal<const Account&, Json&> statusReply;
    Signal<const Account&, Json&> onlineInfoReply;

private:
    std::vector<std::shared_ptr<void>> kept_;
};

}  // namespace brambek::standin
