/// The ways to an account from another device: an e-mail address with a password, and a game-services player.

#include <algorithm>

#include "protocol/actions/login.h"
#include "standin/core.h"
#include "standin/passwords.h"

namespace brambek::standin {
namespace {

namespace actions = protocol::actions;

// The limit counts bytes, as size() does, so text outside ASCII reaches it with fewer than 254
// characters.
constexpr std::size_t maxFieldBytes = 254;

// Shared by addresses, passwords and game-services player ids: 254 bytes pass, 255 do not, and
// neither does an empty text.
bool fitsField(std::string_view text) {
    return !text.empty() && text.size() <= maxFieldBytes;
}

bool isEmailAddress(std::string_view text) {
    const std::size_t at = text.find('@');
    const std::size_t dot = text.rfind('.');
    // The parameter is unsigned so that bytes of UTF-8 letters above 127 do not turn negative and
    // count as spaces or control characters.
    const bool hasGap = std::ranges::any_of(text, [](unsigned char sign) { return sign <= ' '; });
    return fitsField(text) && !hasGap && std::ranges::count(text, '@') == 1 && at > 0 && dot != text.npos &&
           dot > at + 1 && dot + 1 < text.size();
}

// The email column is declared COLLATE NOCASE, so the address is found whatever the case of its
// ASCII letters.
std::optional<Account> ownerOf(Core& core, const std::string& email) {
    return core.accounts.find(core.store.number("SELECT user FROM logins WHERE email = ?", {email}));
}

std::optional<std::string> loginField(Core& core, UserID user, std::string_view column) {
    return core.store.row("SELECT * FROM logins WHERE user = ?", {user})[column].asText();
}

// True only when a row in `logins` was changed, so an account that never registered an address
// gets false. The issued password goes first: once the player has chosen a new one, the mailed one
// must no longer open the account.
bool setPassword(Core& core, UserID user, std::string_view password) {
    core.store.run("DELETE FROM issued_passwords WHERE user = ?", {user});
    return core.store.run("UPDATE logins SET password_hash = ? WHERE user = ?", {hashPassword(password), user}) == 1;
}

/// Whoever knows an address may ask for a reminder, so the old password stays good until one of the two is used.
bool matchesEither(Core& core, UserID user, std::string_view password) {
    const Json issued = core.store.row("SELECT password_hash FROM issued_passwords WHERE user = ?", {user});
    const std::string issuedHash = issued["password_hash"].asText().value_or("");
    // The old password is tried first, and the issued one only if that fails, so a login with the
    // old password never overwrites it.
    const bool isOld = matchesPassword(loginField(core, user, "password_hash").value_or(""), password);
    // Most accounts have no issued password, and the test for an empty hash keeps them from being
    // compared with nothing.
    const bool isIssued = !isOld && !issuedHash.empty() && matchesPassword(issuedHash, password);
    // The hash moves over as it stands, which makes the mailed password the account's regular one
    // from here on.
    if (isIssued) core.store.run("UPDATE logins SET password_hash = ? WHERE user = ?", {issuedHash, user});
    // Success with either password ends the reminder, while a failed attempt leaves both rows as
    // they were.
    if (isOld || isIssued) core.store.run("DELETE FROM issued_passwords WHERE user = ?", {user});
    return isOld || isIssued;
}

Response userLogin(Core& core, const Call& call) {
    // Failures here are an object with `err`, in the same form as the success below, where the
    // other login handlers answer with a bare number.
    const auto failure = [](int code) { return jsonReply(Json::object({{"err", code}})); };
    const auto account = ownerOf(core, call.text("email"));
    if (!account) return failure(protocol::authRefused);
    if (!matchesEither(core, account->id, call.text("pass"))) return failure(protocol::authWrongPassword);
    // Binding has to follow the password check, since it ties the calling device to the account.
    core.accounts.bindDevice(account->id, call.text("deviceID"));
    return jsonReply(Json::object(
        {{"err", protocol::authAccepted}, {"id", account->id}, {"name", account->name}, {"ba", account->coins}}));
}

// The account's own address is accepted again, for a game that never got the first answer.
Response createAccount(Core& core, const Call& call) {
    const std::string email = call.text("email");
    if (!isEmailAddress(email) || !fitsField(call.text("pass"))) return numberReply(protocol::authRefused);
    // An address held by another account stops here; one that the caller already holds goes on and
    // is written again with the password of this call.
    if (const auto owner = ownerOf(core, email); owner && owner->id != call.user.id) {
        return numberReply(protocol::authEmailTaken);
    }
    // REPLACE removes any row that clashes on `user` or on `email`. The check above makes sure
    // that such a row is the caller's own; without it, this would delete another player's login. A
    // caller with an earlier address has it replaced.
    core.store.run("INSERT OR REPLACE INTO logins VALUES (?, ?, ?)",
                   {call.user.id, email, hashPassword(call.text("pass"))});
    // A password issued for the previous login must not open the new one.
    core.store.run("DELETE FROM issued_passwords WHERE user = ?", {call.user.id});
    return numberReply(protocol::authAccepted);
}

Response changePassword(Core& core, const Call& call) {
    // The length test comes first, so an unfit password changes nothing and an earlier issued
    // password stays usable.
    const bool isChanged = fitsField(call.text("pass")) && setPassword(core, call.user.id, call.text("pass"));
    return numberReply(isChanged ? protocol::authAccepted : protocol::authRefused);
}

// The error status for a letter that cannot be sent also takes the issued password back.
Response remindPassword(Core& core, const Call& call) {
    const auto account = ownerOf(core, call.text("email"));
    if (!account) return numberReply(protocol::authRefused);
    const std::string password = makePassword();
    // `user` is the primary key, so a second reminder replaces the first and only the latest
    // letter works. The hash in `logins` is not touched; matchesEither moves the new one there on
    // first use.
    core.store.run("INSERT OR REPLACE INTO issued_passwords VALUES (?, ?)", {account->id, hashPassword(password)});
    // The letter goes to the address as it was registered, not as the call spells it. The field
    // must exist, because ownerOf has just found the account through that same row.
    const bool isSent = core.sendMail(*loginField(core, account->id, "email"), "Your new password: " + password);
    return isSent ? numberReply(protocol::authAccepted) : serverError();
}

// A game-services player belongs for good to the account from which they were first reported.
Response chainAcc(Core& core, const Call& call) {
    const std::string player = call.text("gcid");
    const std::string device = call.text("deviceID");
    const auto kind = call.number("gctype");
    // The device gets bound to another account further down, so the caller must own it first.
    if (!core.accounts.ownsDevice(call.user.id, device)) return forbidden();
    if (!fitsField(player) || !kind) return badRequest();

    // The primary key (kind, id) lets only the first report through, and the query after it reads
    // back whoever made that one. If account 7 reported a player and account 9 does so later, the
    // insert is ignored, the query gives 7, and the device of account 9 joins account 7.
    core.store.run("INSERT OR IGNORE INTO game_players VALUES (?, ?, ?)", {kind, player, call.user.id});
    const UserID id = core.store.number("SELECT user FROM game_players WHERE kind = ? AND id = ?", {kind, player});
    // The caller's account stands in if the recorded one can no longer be found.
    const Account account = core.accounts.find(id).value_or(call.user);
    core.accounts.bindDevice(account.id, device);
    // A `new_id` of 0 tells the game that it stays with its account; any other value is the
    // account to switch to.
    return jsonReply(Json::object({{"new_id", account.id == call.user.id ? 0 : account.id},
                                   {"new_login", account.name},
                                   {"new_energy", account.coins}}));
}

}  // namespace

void addLogins(Core& core) {
    core.store.define(R"(
        CREATE TABLE IF NOT EXISTS logins (
            user INTEGER PRIMARY KEY, email TEXT NOT NULL UNIQUE COLLATE NOCASE, password_hash TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS issued_passwords (user INTEGER PRIMARY KEY, password_hash TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS game_players (kind INTEGER, id TEXT, user INTEGER NOT NULL, PRIMARY KEY (kind, id)))");

    core.router.on(actions::userLogin, core.bind(userLogin));
    core.router.on(actions::createAccount, core.bind(createAccount));
    core.router.on(actions::changePassword, core.bind(changePassword));
    core.router.on(actions::remindPassword, core.bind(remindPassword));
    core.router.on(actions::chainAcc, core.bind(chainAcc));
    core.playerInfoReply.connect(core, [&core](const Account& user, Json& info) {
        info.set("enable_gpgs", 1);
        // An account without a login gets no `em` field at all, not an empty one.
        if (const auto email = loginField(core, user.id, "email")) info.set("em", *email);
    });
}

}  // namespace brambek::standin
