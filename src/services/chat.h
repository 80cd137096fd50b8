/// What the chats keep for the whole run: the ignore list, the order of the smiles, and the messages' wire form.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "shell/player.h"

namespace SQLite {
class Database;
}

namespace brambek {

class Json;
struct Shell;

inline constexpr int smilesCount = 30;

/// The text that stands for a smile: "smile-7".
std::string smileText(int smile);
/// The smile that the whole of `text` stands for, if any.
std::optional<int> smileOf(std::string_view text);

/// Replaces every bad word, also inside a longer one. Capitals are not recognised.
std::string maskBadWords(std::string_view text);

/// A message has come in on the channel of the chat panel's host.
struct ShowChatMessage {
    static constexpr std::string_view name = "show_chat_message";
    std::string text;
    std::int64_t t = 0;  ///< When it was sent, in seconds.
    std::string n;       ///< The author's nick.
    bool p = false;      ///< The author has premium.
    std::optional<UserID> uID;
    int l = 0;  ///< The author's level.
};

/// The value of the relay message `chatmessage` for a text of this player's.
Json chatMessageValue(const Player& player, int level, std::string_view text, std::int64_t time);
/// Any subscriber can send anything: a field that is not what it should be counts as absent.
ShowChatMessage readChatMessage(const Json& value);

/// Asks for the server's ignore list, which is to be appended to `bannedPlayers`.
struct GetIgnoredUsersForChat {
    static constexpr std::string_view name = "getIgnoredUsersForChat";
    std::shared_ptr<std::vector<UserID>> bannedPlayers;
};

class Chat : public Owner {
public:
    explicit Chat(Shell& shell);
    ~Chat();

    /// Opens the smile statistics, and asks for the ignore list once the player is likely to be known.
    void start();

    /// Whether the player's settings and the server allow a chat panel. The table's own option is the host's to check.
    bool isEnabled() const;
    bool isIgnored(UserID user) const;

    /// All the smiles, the most used first.
    std::vector<int> smilesByUse() const;
    void countSmile(int smile);

    /// Grows from the server's list and from confirmed reports, and is never emptied.
    const std::shared_ptr<std::vector<UserID>> bannedPlayers = std::make_shared<std::vector<UserID>>();
    /// A new panel retires the one before it.
    Signal<> panelBuilt;

private:
    Shell& shell_;
    /// Null when the file cannot be used; the smiles then keep their natural order.
    std::unique_ptr<SQLite::Database> chat_db;
};

}  // namespace brambek
