/*
 * Makes a new core for each test and talks to it directly: post signs a request and hands it to
 * the core, ask decodes the reply, and subscribe and publish go through the relay. Tests move the
 * core's clock with wait, so those that span weeks need no real waiting.
 */
#pragma once
/// A stand-in's core, and the means to talk to it as games do.

#include <gmock/gmock.h>

#include "protocol/actions/lobby.h"
#include "protocol/actions/startup.h"
#include "standin/core.h"

namespace brambek::standin {

namespace actions = protocol::actions;

/// Noon UTC on 2 June 2025.
inline constexpr std::int64_t testStartMs = 1'748'865'600'000;

struct Caller {
    UserID id = 0;
    std::string device = "device";
};

class StandinFixture : public testing::Test {
protected:
    Response post(const Caller& caller, const protocol::Action& action, const protocol::Values& values = {}) {
        // The sender carries the core's own time, so a request stays current after wait.
        const protocol::Sender sender{caller.id, caller.device, "en", core->calendar.unixSeconds(), signing};
        return core->handle({"POST", std::string(action.gateway.path), {}, requestBody(action, values, sender)});
    }
    Json ask(const Caller& caller, const protocol::Action& action, const protocol::Values& values = {}) {
        return Json::decode(post(caller, action, values).body);
    }
    Response get(std::string target) { return core->handle({.target = std::move(target)}); }

    Caller newPlayer(const std::string& name = "Player") {
        // The device follows from the name, so two players of one name would share a device.
        const std::string device = "device of " + name;
        // The id is 0 here because the server has yet to give one; value throws if it gives none.
        return {ask({0, device}, actions::getNewID, {{"playerName", name}}).asInt64().value(), device};
    }
    Account account(const Caller& caller) { return core->accounts.find(caller.id).value(); }
    TableID createTable(const Caller& host, const protocol::TableOptions& options = {}) {
        return post(host, actions::createGame, createGameValues(options)).body;
    }

    Relay::ConnectionID subscribe(std::string_view channel) {
        const auto connection = core->relay.open();
        core->relay.receive(connection, protocol::subscribeText(channel));
        return connection;
    }
    void publish(Relay::ConnectionID from, const protocol::Envelope& message) {
        core->relay.receive(from, protocol::frameOf(encodeEnvelope(message, core->settings.relayDigit)));
    }

    // The time is relative: two waits of 1000 ms end 2000 ms on.
    void wait(std::int64_t ms) { core->advanceTo(core->calendar.unixMs + ms); }

    protocol::SigningTexts signing;
    std::unique_ptr<Core> core = std::make_unique<Core>(standin::Setup{.unixMs = testStartMs});
};

}  // namespace brambek::standin
