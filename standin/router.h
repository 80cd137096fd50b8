#pragma once
/// Finds the handler of a request, and lets through only a caller who may ask it.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/form.h"
#include "protocol/action.h"
#include "standin/accounts.h"
#include "standin/http.h"

namespace brambek::standin {

/// One action as its handler gets it.
struct Call {
    Form form;
    /// The account that `userid` names. Its id is 0 only for an anonymous action, or one without that field.
    Account user;

    /// Empty when the field is absent.
    std::string text(std::string_view field) const { return form.get(field).value_or(""); }
    std::optional<std::int64_t> number(std::string_view field) const;
};

/// Each handler runs in a transaction, which a status of 400 or more undoes.
class Router {
public:
    using ActionHandler = std::function<Response(const Call&)>;
    using PathHandler = std::function<Response(const Request&)>;

    Router(Store& store, Accounts& accounts, const protocol::SigningTexts& signing);

    /// A signed action reaches `handler` only with the right signature, from a device of the account.
    void on(const protocol::Action& action, ActionHandler handler);
    /// A `path` that ends in "/" also takes everything below it; the longest match wins.
    void onGet(std::string_view path, PathHandler handler) { pages_["GET"][std::string(path)] = std::move(handler); }
    void onPost(std::string_view path, PathHandler handler) { pages_["POST"][std::string(path)] = std::move(handler); }

    Response handle(const Request& request);

    /// The action of that name on any gateway, for a caller that must sign it.
    const protocol::Action* findAction(std::string_view name) const;

private:
    struct Route {
        protocol::Action action;
        ActionHandler handler;
    };

    Response dispatch(const Request& request);
    Response callAction(const Route& route, Form form);

    Store& store_;
    Accounts& accounts_;
    const protocol::SigningTexts& signing_;
    /// By gateway path, then by action name.
    std::map<std::string, std::map<std::string, Route>> actions_;
    /// By method, then by path.
    std::map<std::string, std::map<std::string, PathHandler>> pages_;
};

}  // namespace brambek::standin
