/// Conversations between players, with support, and the news. Each side deletes from its own copy only.

#include "base/strings.h"
#include "protocol/actions/friends.h"
#include "standin/friends/social.h"

namespace brambek::standin {
namespace {

namespace actions = protocol::actions;

// `date` is written in the form that SQLite's datetime() returns, so news and stored messages
// reach the game alike.
struct Post {
    std::string_view date;
    std::string_view ru;
    std::string_view en;
};

/// Newest first.
constexpr Post news[] = {
    {"2025-05-20 12:00:00",
     "[img=gifts|640x320]В таверну привезли подарки! Откройте чат с другом и нажмите зелёную кнопку."
     "[url=https://example.org/tarnwick/gifts]Подробнее о подарках[/url]",
     "[img=gifts|640x320]Gifts have come to the tavern! Open a chat with a friend and press the green button."
     "[url=https://example.org/tarnwick/gifts]More about gifts[/url]"},
    {"2025-01-01 12:00:00", "Добро пожаловать!#N#Здесь мы рассказываем о новом в игре.",
     "Welcome!#N#This is where we tell you what is new in the game."},
};

// Ids follow from the position: the last post has 1 and the first has the length of the list. With
// two posts, a `maxID` of -1 gives both, 1 gives only the newest, and 2 gives none. A new post
// must therefore be added at the top; put in place of an old one, it would get an id that players
// have already seen.
Json newsAfter(std::int64_t maxID, bool inRussian) {
    Json posts = Json::array();
    std::int64_t id = std::ssize(news);
    for (const Post& post : news) {
        // Ids only fall from here, so the first one already seen ends the search.
        if (id <= maxID) break;
        posts.push(Json::object(
            {{"meID", id--}, {"fr", social::newsContact}, {"me", inRussian ? post.ru : post.en}, {"d", post.date}}));
    }
    return posts;
}

/// The partner that the call names: another player or a service contact.
std::optional<UserID> partnerOf(const Core& core, const Call& call) {
    // A missing `id` becomes 0. The service contacts are tried first, as they are not looked up as
    // players.
    const UserID id = call.number("id").value_or(0);
    return !social::serviceRole(id).empty() || social::otherUser(core, call) ? std::optional(id) : std::nullopt;
}

/// Newest first. What is handed out counts as read.
Json readMessages(Core& core, const Call& call, UserID partner, std::int64_t maxID) {
    // News is not kept in the `messages` table, so it returns before anything is marked as read.
    // Any language but "ru" gets English.
    if (partner == social::newsContact) return newsAfter(maxID, call.text("lang") == "ru");
    core.store.run("UPDATE messages SET unread = 0 WHERE recipient = ? AND sender = ? AND unread",
                   {call.user.id, partner});
    // Both players share one row for a message, and each sees it only while their own kept_by flag
    // is set. The limit keeps the 500 newest. `sent_ms` is divided by 1000 because datetime()
    // counts in seconds, and the result is in UTC.
    return core.store.rows(R"(SELECT id AS meID, sender AS fr, text AS me, datetime(sent_ms / 1000, 'unixepoch') AS d
        FROM messages WHERE id > ?3 AND ((sender = ?1 AND recipient = ?2 AND kept_by_sender)
                                      OR (sender = ?2 AND recipient = ?1 AND kept_by_recipient))
        ORDER BY id DESC LIMIT 500)",
                           {call.user.id, partner, maxID});
}

Response getUserChat(Core& core, const Call& call) {
    const auto partner = partnerOf(core, call);
    if (!partner) return notFound();
    // Stored ids and news ids are all above -1, so this asks for the whole conversation.
    return jsonReply(Json::object({{"chat", readMessages(core, call, *partner, -1)},
                                   {"sv", social::serviceRole(*partner)},
                                   {"ignored", int{social::hasBlocked(core.store, *partner, call.user.id)}},
                                   {"pr_tot", social::countPresents(core.store, *partner)},
                                   {"presents", social::latestPresents(core.store, *partner)}}));
}

Response getNewChatMessages(Core& core, const Call& call) {
    const auto partner = partnerOf(core, call);
    const auto maxID = call.number("maxID");
    // A poll must say what it has already; without `maxID` it is refused and does not fall back to
    // the full history.
    if (!partner || !maxID) return badRequest();
    return jsonReply(Json::object({{"chat", readMessages(core, call, *partner, *maxID)}}));
}

Response sendMessage(Core& core, const Call& call) {
    const auto partner = partnerOf(core, call);
    const std::string text = call.text("message");
    // The limit counts characters, not bytes, so Cyrillic text may be as long as Latin.
    if (!partner || text.empty() || utf8Length(text) > protocol::maxChatMessageLength) return badRequest();
    // The call is well formed here but not allowed: the news contact takes no messages, and a
    // partner may have blocked the caller.
    if (partner == social::newsContact || social::hasBlocked(core.store, *partner, call.user.id)) return refused();
    // The kept_by and unread flags are not named, so they start with the defaults of the table.
    core.store.run("INSERT INTO messages (sender, recipient, text, sent_ms) VALUES (?, ?, ?, ?)",
                   {call.user.id, *partner, text, core.calendar.unixMs});
    return done();
}

/// Takes the messages that meet `condition` out of the caller's copy. There ?1 is the caller and ?2 the call's `id`.
int discard(Core& core, const Call& call, const std::string& condition) {
    // A flag is cleared only on the caller's side. If 1 wrote to 2 and 2 discards it,
    // kept_by_sender stays, while kept_by_recipient and `unread` become 0. The row itself remains.
    // `condition` is pasted into the SQL, so it must be a fixed text, with values passed as ?1 and
    // ?2.
    return core.store.run(R"(UPDATE messages SET kept_by_sender = kept_by_sender AND sender != ?1,
        kept_by_recipient = kept_by_recipient AND recipient != ?1, unread = unread AND recipient != ?1
        WHERE ?1 IN (sender, recipient) AND )" +
                              condition,
                          {call.user.id, call.number("id")});
}

}  // namespace

void addMessages(Core& core) {
    core.router.on(actions::getUserChat, core.bind(getUserChat));
    core.router.on(actions::getNewChatMessages, core.bind(getNewChatMessages));
    core.router.on(actions::sendMessage, core.bind(sendMessage));
    // The count is of the rows matched, so it is 0 only if the message does not exist or the
    // caller is on neither side of it; deleting it twice succeeds.
    core.router.on(actions::deleteMessage,
                   [&](const Call& call) { return discard(core, call, "id = ?2") > 0 ? done() : forbidden(); });
    core.router.on(actions::deleteAllMessages, [&](const Call& call) {
        // Here an empty conversation is no error, so the partner is checked instead of the count.
        if (!partnerOf(core, call)) return notFound();
        discard(core, call, "?2 IN (sender, recipient)");
        return done();
    });
    core.router.on(actions::postAction, [](const Call&) { return done(); });
}

}  // namespace brambek::standin
