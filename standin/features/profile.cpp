/// The player's statistics, nickname, colour and country.

#include "protocol/actions/profile.h"

#include "base/strings.h"
#include "standin/core.h"

namespace brambek::standin {
namespace {

namespace actions = protocol::actions;

Response getUserOnlineInfo(Core& core, const Call& call) {
    // The column names become the field names of the reply, which is why the date is renamed to
    // `reg_date`.
    Json info =
        core.store.row(R"(SELECT wins, loses, draws, strftime('%d.%m.%Y', registered_at, 'unixepoch') AS reg_date
                                  FROM accounts WHERE id = ?)",
                       {call.user.id});
    if (info.isNull()) return notFound();
    // These defaults must be set before the signal, so that a listener's values replace them and
    // not the reverse.
    info.set("invis", 0).set("presents", Json::array()).set("pre_qnt", 0);
    core.onlineInfoReply.emit(call.user, info);
    return jsonReply(info);
}

Response resetUserStats(Core& core, const Call& call) {
    core.store.run("UPDATE accounts SET wins = 0, loses = 0, draws = 0 WHERE id = ?", {call.user.id});
    // The row is read back after the update, so the reply shows the zeros.
    return getUserOnlineInfo(core, call);
}

Response setCustomName(Core& core, const Call& call) {
    const std::string name = call.text("playerName");
    // The length is in characters, not bytes, so a Cyrillic letter counts as one. An empty name is
    // refused too.
    if (name.empty() || utf8Length(name) > Accounts::maxNameLength) return badRequest();
    core.store.run("UPDATE accounts SET name = ? WHERE id = ?", {name, call.user.id});
    return done();
}

Response setUserColor(Core& core, const Call& call) {
    std::string color = call.text("color");
    // The sign is optional and never stored: "#1a2B3c" is saved as "1a2B3c", with its case kept.
    // Only one is removed, so "##12345" is left with six characters but fails the test for
    // hexadecimal digits.
    if (color.starts_with('#')) color.erase(0, 1);
    if (color.size() != 6 || color.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return badRequest();
    core.store.run("UPDATE accounts SET color = ? WHERE id = ?", {color, call.user.id});
    return done();
}

}  // namespace

void addProfile(Core& core) {
    core.router.on(actions::getUserOnlineInfo, core.bind(getUserOnlineInfo));
    core.router.on(actions::resetUserStats, core.bind(resetUserStats));
    core.router.on(actions::setCustomName, core.bind(setCustomName));
    core.router.on(actions::setUserColor, core.bind(setUserColor));
    core.router.on(actions::updatePlayerCountry, [&](const Call& call) {
        // Accounts decides which countries are valid, and its false becomes a bad request.
        return core.accounts.setCountry(call.user.id, call.text("country")) ? done() : badRequest();
    });
}

}  // namespace brambek::standin
