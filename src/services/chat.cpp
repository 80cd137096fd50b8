/*
 * Keeps the chat state that outlasts a single panel, and converts messages to and from their wire
 * form. `start` opens the smile statistics and later sends out an event carrying the ignore list
 * itself, which whoever answers fills in and `isIgnored` reads. Without the statistics file the
 * chat still works, only with smiles in plain order.
 */
#include "services/chat.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <numeric>

#include "base/json.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/stage.h"
#include "shell/database.h"
#include "shell/event_dispatcher.h"
#include "shell/settings.h"
#include "shell/shell.h"

namespace brambek {
namespace {

constexpr std::string_view smilePrefix = "smile-";
constexpr int ignoreListDelay = 5000;

constexpr std::string_view badWords[] = {"хуй",  "хуе",  "хуя",   "хуё",   "пизд",  "бляд",  "блят",  "ебат",
                                         "ебан", "ебал", "ёбан",  "мудак", "мудил", "пидор", "пидар", "залуп",
                                         "fuck", "shit", "bitch", "cunt",  "blyat", "pizd"};
constexpr std::string_view badWordMask = "@#$&%";

// Makes a row for each smile from 1 to 30. OR IGNORE leaves the counts of earlier runs alone.
// `countSmile` only updates, so a smile without a row would be neither counted nor listed: the 30
// here must keep up with `smilesCount`.
constexpr const char* schema = R"(
    CREATE TABLE IF NOT EXISTS smile_stat (id INTEGER PRIMARY KEY AUTOINCREMENT, count INT);
    WITH RECURSIVE smiles(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM smiles WHERE id < 30)
    INSERT OR IGNORE INTO smile_stat SELECT id, 0 FROM smiles;
)";

}  // namespace

std::string smileText(int smile) {
    return std::string(smilePrefix) + toText(smile);
}

std::optional<int> smileOf(std::string_view text) {
    if (!text.starts_with(smilePrefix)) return std::nullopt;
    // Text that is no number becomes 0, which the range test below refuses.
    const int smile = parseInt(text.substr(smilePrefix.size())).value_or(0);
    // Comparing with `smileText` admits one spelling only: "smile-07" differs from "smile-7" and
    // stays ordinary text.
    return smile >= 1 && smile <= smilesCount && text == smileText(smile) ? std::optional(smile) : std::nullopt;
}

std::string maskBadWords(std::string_view text) {
    std::string masked(text);
    // Each word is sought in the result of the one before. The mask has no letters, so it cannot
    // complete another bad word.
    for (const std::string_view word : badWords) masked = replaceAll(masked, word, badWordMask);
    return masked;
}

Json chatMessageValue(const Player& player, int level, std::string_view text, std::int64_t time) {
    // `readChatMessage` reads these same keys, so the two must change together.
    return Json::object({{"text", text},
                         {"t", time},
                         {"n", player.playerName},
                         {"p", player.isPremium},
                         {"uID", player.userID},
                         {"l", level}});
}

ShowChatMessage readChatMessage(const Json& value) {
    return {.text = value["text"].asText().value_or(""),
            .t = value["t"].asInt64().value_or(0),
            .n = value["n"].asText().value_or(""),
            .p = value["p"].asBool().value_or(false),
            .uID = value["uID"].asInt64(1, std::numeric_limits<UserID>::max()),
            .l = value["l"].asInt().value_or(0)};
}

Chat::Chat(Shell& shell) : shell_(shell) {}

Chat::~Chat() = default;

void Chat::start() {
    if (auto store = openStore(shell_.platform.files, "chat_stat.db", schema)) {
        chat_db = std::move(*store);
    } else {
        // `chat_db` stays null, a case that both `smilesByUse` and `countSmile` test for.
        logWarning("{}", store.error());
    }
    // The event shares ownership of the vector, so an answer may be appended long after the
    // dispatch and `isIgnored` will still see it.
    shell_.stage.timers.after(*this, ignoreListDelay,
                              [this] { shell_.eventDispatcher.dispatch(GetIgnoredUsersForChat{bannedPlayers}); });
}

bool Chat::isEnabled() const {
    // The two settings have opposite senses: the first must be on and the second off.
    return shell_.settings.isOn("enable_chat") && !shell_.settings.isOn("chat_disabled");
}

bool Chat::isIgnored(UserID user) const {
    return std::ranges::count(*bannedPlayers, user) > 0;
}

std::vector<int> Chat::smilesByUse() const {
    std::vector<int> smiles;
    if (!chat_db) {
        smiles.resize(smilesCount);
        std::iota(smiles.begin(), smiles.end(), 1);
        return smiles;
    }
    // Equal counts fall back to the id, so a fresh table gives 1 to 30 in order. Rows beyond the
    // known smiles are left out.
    SQLite::Statement rows(*chat_db, "SELECT id FROM smile_stat WHERE id BETWEEN 1 AND ? ORDER BY count DESC, id");
    rows.bind(1, smilesCount);
    while (rows.executeStep()) smiles.push_back(rows.getColumn(0).getInt());
    return smiles;
}

void Chat::countSmile(int smile) {
    if (!chat_db) return;
    SQLite::Statement update(*chat_db, "UPDATE smile_stat SET count = count + 1 WHERE id = ?");
    update.bind(1, smile);
    // Unlike `executeStep`, this returns an error code and does not throw. A failed write costs
    // one count and does not disturb the chat.
    update.tryExecuteStep();
}

}  // namespace brambek
