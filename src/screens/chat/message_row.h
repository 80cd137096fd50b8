/// One message of the chat panel.
#pragma once

#include "shell/player.h"
#include "toolkit/view.h"

namespace brambek::chat {

enum class MessageType { system, own, received };

struct Message {
    MessageType mType = MessageType::received;
    std::string text;
    /// The author's nick, premium, id and level. An own message has none of them.
    std::string n;
    bool p = false;
    std::optional<UserID> uID;
    int l = 0;
};

/// Its origin is level with the top of the bubble; the author's line stands above that.
class MessageRow : public View {
public:
    static constexpr float rowWidth = 454;

    MessageRow(Game& game, const Message& message);

    /// From the origin down to where the next row may begin.
    float depth() const;

private:
    void addBubble(const Message& message, float width, Color fill, Color ink);
    void addAuthor(const Message& message);
    void addAvatar(const Message& message);
    void addReportIcon(const Message& message);

    float bubbleHeight_ = 0;
};

}  // namespace brambek::chat
