/// The conversation with one user, under the strip of their presents. It keeps itself current by polling.
#pragma once

#include "screens/chat/message_list.h"
#include "services/friends_records.h"

namespace brambek::friends {

/// 548 by 650, with its origin at the middle of the top edge.
class ChatTab : public View {
public:
    /// `nick` names the partner in the gift windows.
    ChatTab(Game& game, const UserChat& chat, std::string nick);

private:
    void createPresents(const UserChat& chat, std::string nick);
    void createChat(const UserChat& chat, float top);
    void addNotice(std::string_view key);
    void addInput();

    void append(const std::vector<ChatMessage>& messages);
    void poll();
    void submit();

    UserID partner_;
    bool isReadOnly_;
    std::int64_t maxID_ = -1;
    float nextTop_ = 0;
    chat::MessageList* list_ = nullptr;
    TextEntry* input_ = nullptr;
};

}  // namespace brambek::friends
