/// The chat that slides in from the right edge of a table or a waiting room. It knows nothing of the relay:
///
///     chat::init(group, [&](std::string_view text, std::int64_t time) {
///         publish(MessageID::chatmessage, chatMessageValue(game.player, level, text, time));
///     });
///     game.eventDispatcher.dispatch(readChatMessage(envelope.value));  // for each one that comes in
#pragma once

#include "screens/chat/message_list.h"
#include "screens/chat/message_row.h"
#include "services/chat.h"

namespace brambek::chat {

/// The panel's keyboard comes, changes its text, and goes.
struct FocusOnTextForm {
    static constexpr std::string_view name = "focusOnTextForm";
};
struct UpdateTextArea {
    static constexpr std::string_view name = "updateTextArea";
    std::string text;
};
struct RemoveTextForm {
    static constexpr std::string_view name = "removeTextForm";
};

/// How much of the screen's right edge the closed panel's frame covers, from top to bottom. Its tab stands further in.
inline constexpr float closedFrameWidth = 34;

/// Is given every text and smile that the player sends, unmasked, with the time in seconds.
using ChatListener = std::function<void(std::string_view text, std::int64_t time)>;

class ChatPanel : public View {
public:
    ChatPanel(Game& game, ChatListener listener);

    /// Stores a message and counts it as unread while the panel is closed.
    void newMessage(Message message);
    void toggle();
    void closeChat();

    /// Also while it moves.
    bool isOpen() const { return x < closedX(); }
    int messageUnviewed() const { return messageUnviewed_; }
    const std::vector<Message>& messagesArray() const { return messages_; }

private:
    void addWindow();
    void addBadge();
    void addInput();
    void goLive();
    void end();

    float closedX() const;
    void slideTo(float goal);
    void setUnviewed(int count);
    void dismissKeyboard();

    bool addMessage(Message message);
    void send(const std::string& text);
    void sendInput();
    void doRefresh();

    ChatListener listener_;
    /// Owns the refresh timer and the bus listener, for as long as this is the current panel.
    Scope current_;
    bool isRetired_ = false;

    std::vector<Message> messages_;
    std::size_t lastMessageCount_ = 0;
    float lastY_ = 0;
    int messageUnviewed_ = 0;

    Node* backdrop_ = nullptr;
    View* badge_ = nullptr;
    Label* badgeCount_ = nullptr;
    MessageList* messageView_ = nullptr;
    TextEntry* input_ = nullptr;
};

/// Empties `group`, whose coordinates must be the screen's, and builds the panel in it. Removing either ends the panel.
ChatPanel& init(const Builder& group, ChatListener listener);

}  // namespace brambek::chat
