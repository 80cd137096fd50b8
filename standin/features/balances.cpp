/// Coins, crystals and experience.

#include "protocol/actions/account.h"
#include "standin/core.h"

namespace brambek::standin {
namespace {

namespace actions = protocol::actions;

using Add = bool (Accounts::*)(UserID, std::int64_t);

// `add` is the account method that a route was bound with, so one handler serves coins, crystals
// and experience alike.
Response increment(Core& core, Add add, const Call& call) {
    const auto amount = call.number("bet");
    if (!amount) return badRequest();
    // A game sends a paid credit again, unchanged, until it has an answer.
    const bool isRepeat = *amount > 0 && core.store.run("INSERT OR IGNORE INTO credits VALUES (?, ?)",
                                                        {call.text("action"), call.text("hash")}) == 0;
    // A repeat is answered with `done` but credits nothing, so the game stops sending it. Negative
    // amounts never enter `credits`: spending 50 twice takes 100, and is refused once the balance
    // would fall below 0.
    return isRepeat || (core.accounts.*add)(call.user.id, *amount) ? done() : refused();
}

}  // namespace

void addBalances(Core& core) {
    // The action is part of the key, so the same hash may be used once for coins and once for
    // crystals.
    core.store.define("CREATE TABLE IF NOT EXISTS credits (action TEXT, hash TEXT, PRIMARY KEY (action, hash))");

    core.router.on(actions::updateBalance, core.bind(increment, &Accounts::addCoins));
    core.router.on(actions::updateCrystals, core.bind(increment, &Accounts::addCrystals));
    core.router.on(actions::updateExp, core.bind(increment, &Accounts::addExperience));
    // The account comes with the call, so these two routes need no handler bound to the core.
    core.router.on(actions::getUserExp, [](const Call& call) { return numberReply(call.user.experience); });
    core.router.on(actions::getBalanceAndCrystals, [](const Call& call) {
        return jsonReply(Json::object({{"balance", call.user.coins}, {"crystals", call.user.crystals}}));
    });
}

}  // namespace brambek::standin
