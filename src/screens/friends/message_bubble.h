/// One message of a chat between friends: a smile, a text, or pictures and links.
#pragma once

#include "screens/friends/markup.h"
#include "services/friends_records.h"
#include "toolkit/view.h"

namespace brambek::friends {

/// Its origin is the top left corner of a line of the list. It removes itself when the server has deleted it.
class MessageBubble : public View {
public:
    MessageBubble(Game& game, const ChatMessage& message, bool isSelf);

    float height() const { return height_; }

private:
    void addDate(const Timestamp& sent, float left);
    // Each of these draws into `body` at `top`, and returns the height that it takes.
    float addBody(View& body, std::string_view text);
    float addText(View& body, std::string_view text, float top);
    float addLink(View& body, const Block& block, float top);
    float addImage(View& body, const Block& block, float top);

    void openMessageLink(const std::string& link, std::string_view kind);

    std::int64_t postID_;
    Color ink_;
    float height_ = 0;
};

}  // namespace brambek::friends
