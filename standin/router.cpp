#include "standin/router.h"

#include <algorithm>
#include <cassert>

#include "base/log.h"
#include "base/numbers.h"
#include "standin/store.h"

namespace brambek::standin {

std::optional<std::int64_t> Call::number(std::string_view field) const {
    return parseInt64(text(field));
}

Router::Router(Store& store, Accounts& accounts, const protocol::SigningTexts& signing)
    : store_(store), accounts_(accounts), signing_(signing) {}

void Router::on(const protocol::Action& action, ActionHandler handler) {
    auto& gateway = actions_[std::string(action.gateway.path)];
    [[maybe_unused]] const bool isNew = gateway.emplace(action.name, Route{action, std::move(handler)}).second;
    assert(isNew);
}

Response Router::handle(const Request& request) {
    if (request.body.size() > maxRequestBytes) return tooLarge();
    try {
        Response response;
        store_.transaction([&] {
            response = dispatch(request);
            return response.status < 400;
        });
        return response;
    } catch (const std::exception& error) {
        logError("{} failed: {}", request.path(), error.what());
        return serverError();
    }
}

const protocol::Action* Router::findAction(std::string_view name) const {
    for (const auto& [path, routes] : actions_) {
        if (const auto route = routes.find(std::string(name)); route != routes.end()) return &route->second.action;
    }
    return nullptr;
}

Response Router::dispatch(const Request& request) {
    const std::string path = request.path();
    if (const auto gateway = actions_.find(path); gateway != actions_.end() && request.method == "POST") {
        Form form = Form::decode(request.body);
        const auto route = gateway->second.find(form.get("action").value_or(""));
        return route == gateway->second.end() ? notFound() : callAction(route->second, std::move(form));
    }

    const auto pages = pages_.find(request.method);
    if (pages == pages_.end()) return notFound();
    // In reverse order a path comes before each of its prefixes.
    const auto page = std::find_if(pages->second.rbegin(), pages->second.rend(), [&](const auto& entry) {
        return entry.first.ends_with('/') ? path.starts_with(entry.first) : path == entry.first;
    });
    return page == pages->second.rend() ? notFound() : page->second(request);
}

Response Router::callAction(const Route& route, Form form) {
    const protocol::Action& action = route.action;
    Call call{.form = std::move(form)};
    call.user = accounts_.find(call.number("userid").value_or(0)).value_or(Account{});

    const bool namesAccount = std::ranges::count(action.fields, "userid") > 0;
    if (namesAccount && !action.is(protocol::anonymous) && call.user.id == 0) return forbidden();
    if (action.isSigned()) {
        if (!protocol::hasValidSignature(action, call.form, signing_)) return forbidden();
        if (namesAccount && !accounts_.ownsDevice(call.user.id, call.text("deviceID"))) return forbidden();
    }
    return route.handler(call);
}

}  // namespace brambek::standin
