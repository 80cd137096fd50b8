/// Finding players, their profiles, requests, friendships, black lists and privacy.

#include "protocol/actions/friends.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "standin/friends/social.h"

namespace brambek::standin {
namespace {

namespace actions = protocol::actions;

// Besides the options that a player sets, the table keeps two times, in milliseconds.
constexpr std::string_view invisible = "invisible";
// `noteSeen` writes this time and `isOnline` compares it with the clock.
constexpr std::string_view lastSeen = "last_seen";
// Requests and unread messages up to this time are left out of the badge, but stay in the lists.
constexpr std::string_view notificationsReset = "notifications_reset";

// Five minutes, or 300,000 ms. The comparison is strict, so a player last seen exactly that long
// ago is offline.
constexpr std::int64_t onlineForMs = 5 * 60'000;
constexpr std::size_t mostFound = 50;

/// The alerts of a row of the list. A game opens the chat for the first, and the profile for the second.
constexpr int unreadMessages = 1;
constexpr int waitingRequest = 2;

std::int64_t option(Core& core, UserID user, std::string_view name) {
    return core.store.number("SELECT value FROM options WHERE user = ? AND name = ?", {user, name});
}

void setOption(Core& core, UserID user, std::string_view name, std::int64_t value) {
    core.store.run("INSERT OR REPLACE INTO options VALUES (?, ?, ?)", {user, name, value});
}

// The friends list, the two id lists and the status reply call this. Other requests do not keep a
// player online.
void noteSeen(Core& core, UserID user) {
    setOption(core, user, lastSeen, core.calendar.unixMs);
}

// The option stays stored when the premium tier runs out. It has no effect until the player has a
// tier again, and then applies without being set anew.
bool isInvisible(Core& core, const Account& user) {
    return user.premiumType > 0 && social::hasOption(core.store, user.id, invisible);
}

bool isOnline(Core& core, const Account& user) {
    const std::int64_t seen = option(core, user.id, lastSeen);
    return seen != 0 && core.calendar.unixMs - seen < onlineForMs && !isInvisible(core, user);
}

// The direction matters: a request from 7 to 9 is found with 7 as the sender, and not the other
// way round.
bool hasAsked(Core& core, UserID sender, UserID recipient) {
    return core.store.number("SELECT 1 FROM friend_requests WHERE sender = ? AND recipient = ?", {sender, recipient}) !=
           0;
}

bool areFriends(Core& core, UserID user, UserID other) {
    return core.store.number("SELECT 1 FROM friendships WHERE user = ? AND other = ?", {user, other}) != 0;
}

// A player who has both asked and written shows the request, as a row has room for a single alert.
int alertOf(Core& core, UserID reader, UserID other) {
    if (hasAsked(core, other, reader)) return waitingRequest;
    const auto unread =
        core.store.number("SELECT 1 FROM messages WHERE recipient = ? AND sender = ? AND unread", {reader, other});
    return unread != 0 ? unreadMessages : 0;
}

/// An empty list is an empty object.
Response userList(Core& core, UserID reader, const std::vector<UserID>& ids) {
    Json list = Json::object();
    for (const UserID id : ids) {
        // An id without an account still gets a full entry. Skipping it would be possible only for
        // all the arrays together, because the same index in each of them describes the same
        // player.
        const Account user = core.accounts.find(id).value_or(Account{.id = id, .name = "Tarnwick"});
        list.edit("n").push(user.name);
        list.edit("id").push(id);
        list.edit("sv").push(social::serviceRole(id));
        list.edit("on").push(int{isOnline(core, user)});
        list.edit("e").push(user.experience);
        // Unlike the arrays beside it, `noti` is an object keyed by the id as text.
        list.edit("noti").set(toText(id), alertOf(core, reader, id));
    }
    return jsonReply(list);
}

/// Whoever waits for an answer comes first. The service contacts close a list that has anyone in it.
Response getFriendsList(Core& core, const Call& call) {
    noteSeen(core, call.user.id);
    std::vector<UserID> ids;
    // One player may come from several branches, and the smallest place decides. A friend with an
    // unread message has places 1 and 2, so is listed once, ahead of the silent friends. Within a
    // place the names are in order, and the join drops ids that have no account.
    for (const Json& row : core.store.rows(R"(SELECT other FROM (
            SELECT sender AS other, 0 AS place FROM friend_requests WHERE recipient = ?1
            UNION SELECT sender, 1 FROM messages WHERE recipient = ?1 AND unread
            UNION SELECT other, 2 FROM friendships WHERE user = ?1
            UNION SELECT recipient, 3 FROM friend_requests WHERE sender = ?1)
        JOIN accounts ON accounts.id = other GROUP BY other ORDER BY min(place), name)",
                                           {call.user.id})) {
        ids.push_back(*row["other"].asInt64());
    }
    // The contacts are added after the query, so they stay last whatever their names. An empty
    // list is left empty, so that it still goes out as an empty object.
    if (!ids.empty()) ids.insert(ids.end(), {social::newsContact, social::supportContact});
    return userList(core, call.user.id, ids);
}

// SQLite knows the case of Latin letters only, so the names are compared here.
Response searchUser(Core& core, const Call& call) {
    const std::string wanted = toLower(trim(call.text("search")));
    std::vector<UserID> ids;
    // Short names come first, so when more than fifty match, the ones kept are those closest in
    // length to the search text.
    for (const Json& row :
         core.store.rows("SELECT id, name FROM accounts WHERE id != ? ORDER BY length(name), id", {call.user.id})) {
        // A name matches on any part of it, an id only as a whole: 100000 finds that player, while
        // 1000 does not find them by id.
        const bool matches =
            contains(toLower(row["name"].asText().value_or("")), wanted) || row["id"].asText() == wanted;
        // Every name contains the empty text, so without this check a blank search would list the
        // first fifty players.
        if (matches && !wanted.empty() && ids.size() < mostFound) ids.push_back(*row["id"].asInt64());
    }
    return userList(core, call.user.id, ids);
}

Response getUserInfo(Core& core, const Call& call) {
    const auto user = core.accounts.find(call.number("id").value_or(0));
    if (!user) return notFound();
    const UserID reader = call.user.id;
    // The row supplies the name, the results and the formatted date. The remaining fields come
    // from the account, whose `premiumType` is already 0 when the tier has run out.
    Json profile =
        core.store.row(R"(SELECT id, name, wins, loses, strftime('%d.%m.%Y', registered_at, 'unixepoch') AS reg
                                     FROM accounts WHERE id = ?)",
                       {user->id});
    // The relation fields are seen from the reader's side. If 7 opens the profile of 9,
    // `fr_add_me` means that 9 has asked 7, `fr_pen` that 7 has asked 9, and `fr_ign` that 7 has
    // blocked 9.
    profile.set("exp", user->experience)
        .set("c", user->country)
        .set("pre", int{user->premiumType > 0})
        .set("pret", user->premiumType)
        .set("color", user->color)
        .set("fr_ign", int{social::hasBlocked(core.store, reader, user->id)})
        .set("fr_add_me", int{hasAsked(core, user->id, reader)})
        .set("fr_fr", int{areFriends(core, reader, user->id)})
        .set("fr_pen", int{hasAsked(core, reader, user->id)});
    return jsonReply(profile);
}

// Each of the following changes the relation of `user` to `other`, and tells whether it could.

bool cancelRequest(Core& core, UserID user, UserID other) {
    return core.store.run("DELETE FROM friend_requests WHERE sender = ? AND recipient = ?", {user, other}) > 0;
}

// To reject is to cancel the other player's request, so the two ids change places.
bool rejectRequest(Core& core, UserID user, UserID other) {
    return cancelRequest(core, other, user);
}

// The request must exist and is used up here, so nobody becomes a friend without having asked. A
// friendship is stored as two rows, one for each direction, which lets every query look at `user`
// alone.
bool acceptRequest(Core& core, UserID user, UserID other) {
    return rejectRequest(core, user, other) &&
           core.store.run("INSERT OR IGNORE INTO friendships VALUES (?1, ?2), (?2, ?1)", {user, other}) > 0;
}

/// Two who ask each other are friends.
bool askForFriendship(Core& core, UserID user, UserID other) {
    // A block in either direction stops the request, whichever of the two set it.
    if (social::hasBlocked(core.store, user, other) || social::hasBlocked(core.store, other, user)) return false;
    // If 9 has already asked 7, a request from 7 accepts that one and no second request is stored.
    // Asking an existing friend succeeds and changes nothing.
    if (areFriends(core, user, other) || acceptRequest(core, user, other)) return true;
    core.store.run("INSERT OR IGNORE INTO friend_requests VALUES (?, ?, ?)", {user, other, core.calendar.unixMs});
    return true;
}

// Both rows go together. If one stayed, the friendship would still show for one of the two.
bool endFriendship(Core& core, UserID user, UserID other) {
    return core.store.run("DELETE FROM friendships WHERE (user, other) IN (VALUES (?1, ?2), (?2, ?1))", {user, other}) >
           0;
}

// The results of these steps are ignored, because any of the relations may be absent. Clearing the
// unread marks takes the blocked player's earlier messages out of the alerts and the badge.
// Blocking someone twice succeeds as well.
bool block(Core& core, UserID user, UserID other) {
    cancelRequest(core, user, other);
    rejectRequest(core, user, other);
    endFriendship(core, user, other);
    core.store.run("UPDATE messages SET unread = 0 WHERE recipient = ? AND sender = ?", {user, other});
    core.store.run("INSERT OR IGNORE INTO black_lists VALUES (?, ?)", {user, other});
    return true;
}

bool unblock(Core& core, UserID user, UserID other) {
    return core.store.run("DELETE FROM black_lists WHERE user = ? AND other = ?", {user, other}) > 0;
}

// Finds the other player once for all the relation routes, so the functions passed as `change` can
// count on a known one. Their false becomes a refusal, for example when there was no request to
// cancel.
Response changeRelation(Core& core, bool (*change)(Core&, UserID, UserID), const Call& call) {
    const auto other = social::otherUser(core, call);
    if (!other) return notFound();
    return change(core, call.user.id, other->id) ? done() : refused();
}

// The query must take the reader's id as its one parameter and select the wanted id as its first
// column, which is all that is read from a row.
Response idList(Core& core, const char* query, const Call& call) {
    noteSeen(core, call.user.id);
    Json ids = Json::array();
    for (const Json& row : core.store.rows(query, {call.user.id})) ids.push(row.items().front());
    return jsonReply(ids);
}

Response setInvisibile(Core& core, const Call& call) {
    const auto state = call.number("id");
    // A missing number is equal to neither 0 nor 1, so it is rejected here and `state` can be read
    // below.
    if (state != 0 && state != 1) return badRequest();
    // Only switching on needs a premium tier; a player whose tier has run out can still switch it
    // off.
    if (state == 1 && call.user.premiumType == 0) return refused();
    setOption(core, call.user.id, invisible, *state);
    return done();
}

Response setAction(Core& core, const Call& call) {
    if (call.text("message") != protocol::resetNotificationIcon) return notFound();
    // Nothing is marked as read. Moving the time forward is enough, since `addNotifications`
    // counts only what was sent after it.
    setOption(core, call.user.id, notificationsReset, core.calendar.unixMs);
    return done();
}

Response getSetting(Core& core, const Call& call) {
    if (call.text("message") != protocol::anonymousGiftsBan) return notFound();
    // The setting of another player can be asked for by id; without one, the caller's own is
    // returned.
    return numberReply(option(core, call.number("id").value_or(call.user.id), protocol::anonymousGiftsBan));
}

Response changeSetting(Core& core, const Call& call) {
    if (call.text("message") != protocol::anonymousGiftsBan) return notFound();
    // The request carries no wanted value: each call flips the stored one, and the reply tells the
    // game the new state.
    const int state = !social::hasOption(core.store, call.user.id, protocol::anonymousGiftsBan);
    setOption(core, call.user.id, protocol::anonymousGiftsBan, state);
    return numberReply(state);
}

/// Counts those who have asked or written since the badge was last cleared.
void addNotifications(Core& core, const Account& user, Json& status) {
    noteSeen(core, user.id);
    // UNION drops duplicates, so this counts players and not events: someone who sent a request
    // and three messages adds 1.
    const std::int64_t waiting = core.store.number(R"(SELECT count(*) FROM (
            SELECT sender FROM friend_requests WHERE recipient = ?1 AND sent_ms > ?2
            UNION SELECT sender FROM messages WHERE recipient = ?1 AND unread AND sent_ms > ?2))",
                                                   {user.id, option(core, user.id, notificationsReset)});
    // The field is left out, not sent as 0, when nobody is waiting.
    if (waiting > 0) status.set("noti", waiting);
}

Response getBanner(const Call& call) {
    constexpr std::string_view link = "https://example.org/tarnwick/?from=friends";
    // The game's language arrives in `search`, and any value other than `ru` gets the other
    // picture.
    const std::string picture = call.text("search") == "ru" ? "tavern-ru" : "tavern-en";
    return jsonReply(Json::object({{"id", 1}, {"im", picture}, {"an_link", link}, {"io_link", link}}));
}

}  // namespace

void addFriends(Core& core) {
    // The handlers below query these tables, so they must exist before the first request.
    social::defineTables(core.store);
    Router& router = core.router;

    router.on(actions::getFriendsList, core.bind(getFriendsList));
    router.on(actions::searchUser, core.bind(searchUser));
    router.on(actions::getUserInfo, core.bind(getUserInfo));
    // The query is bound after the core and before the call, matching the parameter order of
    // `idList`.
    router.on(actions::getIgnoredUsersList, core.bind(idList, "SELECT other FROM black_lists WHERE user = ?"));
    router.on(actions::getNewListAlerts,
              core.bind(idList, "SELECT DISTINCT sender FROM messages WHERE recipient = ? AND unread"));

    // This route asks for a friendship, while `friendRequest` on the next line accepts one that is
    // waiting.
    router.on(actions::addToFriends, core.bind(changeRelation, askForFriendship));
    router.on(actions::friendRequest, core.bind(changeRelation, acceptRequest));
    router.on(actions::rejectRequest, core.bind(changeRelation, rejectRequest));
    router.on(actions::cancelRequest, core.bind(changeRelation, cancelRequest));
    router.on(actions::removeFromFriends, core.bind(changeRelation, endFriendship));
    router.on(actions::addToBlackList, core.bind(changeRelation, block));
    router.on(actions::removeFromBlackList, core.bind(changeRelation, unblock));

    router.on(actions::setInvisibile, core.bind(setInvisibile));
    router.on(actions::setAction, core.bind(setAction));
    router.on(actions::getSetting, core.bind(getSetting));
    router.on(actions::changeSetting, core.bind(changeSetting));
    router.on(actions::getBanner, getBanner);
    router.on(actions::bannerClicked, [](const Call&) { return done(); });

    // A status request therefore also counts as a sign of life, because `addNotifications` notes
    // the time.
    core.statusReply.connect(core, core.bind(addNotifications));
    // The field tells whether invisibility is in effect, so it is 0 for a player whose tier has
    // run out even if the option is still set.
    core.onlineInfoReply.connect(
        core, [&](const Account& user, Json& info) { info.set("invis", int{isInvisible(core, user)}); });
}

}  // namespace brambek::standin
