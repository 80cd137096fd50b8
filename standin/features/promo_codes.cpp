/// Promo codes, each good once for an account, and the banner that advertises the bundle's.

#include "protocol/actions/outreach.h"
#include "standin/bundles.h"
#include "standin/core.h"

namespace brambek::standin {
namespace {

namespace actions = protocol::actions;

/// The news tell of it.
constexpr std::string_view fairCode = "FAIR7";
constexpr std::int64_t fairCoins = 5000;

static_assert(ownBundle.code.size() <= 5, "the game's coupon takes five characters");

// The result is that of the coins alone; the premium days and designs are granted before it and
// report nothing here.
bool giveBundle(Core& core, UserID user) {
    core.accounts.addPremiumDays(user, ownBundle.premiumDays);
    for (const int design : ownBundle.designs) core.designs.grant(user, design, Designs::Notice::inMenu);
    return core.accounts.addCoins(user, ownBundle.coins);
}

/// The request names no account, so the code goes to the one that the device joined last.
Response checkCode(Core& core, const Call& call) {
    const std::string code = call.text("code");
    const UserID user =
        core.store.number("SELECT user FROM devices WHERE device = ? ORDER BY rowid DESC", {call.text("deviceID")});
    // A device that never joined an account gives 0. An unknown device, a wrong code and a used
    // code all get the same answer, and codes are compared with their case.
    if (user == 0 || (code != fairCode && code != ownBundle.code)) return numberReply(0);
    // The insert is the check and the record in one: the primary key (user, code) lets the first
    // use through, and a repeat changes no row. It must stay ahead of the gift, or a repeated call
    // would be paid again.
    if (core.store.run("INSERT OR IGNORE INTO redeemed_codes VALUES (?, ?)", {user, code}) == 0) return numberReply(0);

    const bool given = code == fairCode ? core.accounts.addCoins(user, fairCoins) : giveBundle(core, user);
    return given ? numberReply(1) : refused();
}

Response promoBanner(Core& core, const Call& call) {
    // Only the bundle's own code counts here; having used the other one does not hide the banner.
    const bool isRedeemed = core.store.number("SELECT count(*) FROM redeemed_codes WHERE user = ? AND code = ?",
                                              {call.user.id, ownBundle.code}) > 0;
    // An empty object is the answer when there is no banner to show.
    if (isRedeemed) return jsonReply(Json::object());
    return jsonReply(Json::object(
        {{"item_id", ownBundle.id}, {"img", "brambek"}, {"coins", ownBundle.coins}, {"pre", ownBundle.premiumDays}}));
}

}  // namespace

void addPromoCodes(Core& core) {
    core.store.define("CREATE TABLE IF NOT EXISTS redeemed_codes (user INTEGER, code TEXT, PRIMARY KEY (user, code))");

    // This always answers 1; whether a code is any good is decided only in checkCode.
    core.router.on(actions::checkAvailability, [](const Call&) { return numberReply(1); });
    core.router.on(actions::checkCode, core.bind(checkCode));
    core.router.on(actions::getPromoBannerToShow, core.bind(promoBanner));
    core.router.on(actions::logPromoAction, [](const Call&) { return done(); });
}

}  // namespace brambek::standin
