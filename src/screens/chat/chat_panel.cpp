/*
 * Runs the chat at the table: a panel that slides in from the right edge, with a message list, a
 * smile bar, a text entry and a badge for unread messages. Messages from the game and from the
 * player are both collected in messages_, and a timer turns the new ones into rows. Only the panel
 * built last is live, since each new one tells its predecessor to drop its listeners and timer.
 */
#include "screens/chat/chat_panel.h"

#include "base/numbers.h"
#include "platform/clock.h"
#include "screens/chat/smile_bar.h"
#include "shell/event_dispatcher.h"
#include "toolkit/button.h"
#include "toolkit/text_entry.h"

namespace brambek::chat {
namespace {

/// How much of the panel is on the screen.
constexpr float closedWidth = 90;
constexpr float openWidth = 600;
constexpr int slideTime = 200;
constexpr int refreshPeriod = 200;

// The window's picture ends at the screen's right edge when the panel is open, its frame inside it.
constexpr Vec2 windowCorner{openWidth - 591, 40};
constexpr Rect windowBody{62, 40, openWidth, 727};
constexpr Vec2 tabAt{38, 295};
/// The middle of the frame's inside, which is 494 wide.
constexpr float middle = 328;
constexpr Vec2 messageViewSize{MessageRow::rowWidth, 390};
/// Ends a little inside the frame, so that the smile it cuts seems to slide under it.
constexpr float smileBarWidth = 490;
constexpr float inputX = 268;
constexpr float sendX = 506;
/// Where the end of the last row stands in the message view.
constexpr float lastRowLine = 330;
constexpr float inputY = 655;

constexpr std::string_view firstInput = ";-)";
constexpr UserID noticeAuthor = 1;

}  // namespace

ChatPanel::ChatPanel(Game& game, ChatListener listener) : View(game), listener_(std::move(listener)) {
    // The position must be set before addWindow, which places the backdrop relative to it.
    x = closedX();
    addWindow();
    addBadge();
    addTitle("table_chat_title", {middle, 102}, 300, 20);
    messageView_ = &add<MessageList>(game, Vec2{middle, 332}, messageViewSize);
    addSmileBar(*this, {middle, 574}, smileBarWidth, [this](const std::string& smile) { send(smile); });
    addInput();
    goLive();
    // The notice goes in through addMessage and not newMessage, so it does not count as unread.
    addMessage(
        {.mType = MessageType::system, .text = translate("table_chat_notice"), .n = "Tarnwick", .uID = noticeAuthor});
}

void ChatPanel::addWindow() {
    // The backdrop lets the touch go on to the card or the button beneath it.
    backdrop_ = &newRect(game.stage.center() - Vec2{x, 0}, {3000, 3000}, Color::clear());
    backdrop_->isVisible = false;
    backdrop_->onTouch([this](const Touch& touch) {
        if (touch.phase == TouchPhase::ended) closeChat();
        return false;
    });
    addPicture({.image = "modules/chat/chat-window", .at = windowCorner, .anchor = anchor::topLeft});
    // This sheet lies above the backdrop and stops touches on the window, which would otherwise
    // close the chat.
    newRect(windowBody.center(), windowBody.size(), Color::clear()).blockTouches();
    addPicture({.image = "modules/chat/chat-icon", .at = tabAt});
    addTapArea(tabAt, {75, 75}, [this] { toggle(); });
}

void ChatPanel::addBadge() {
    badge_ = &addView(tabAt + Vec2{-28, -36});
    badge_->addPicture({.image = "modules/chat/mes-count"});
    badgeCount_ = &badge_->addLabel({.at = {0, -1}, .size = 17, .color = ink::caption, .maxWidth = 22});
    badge_->isVisible = false;
}

void ChatPanel::addInput() {
    input_ = &addTextEntry({.at = {inputX, inputY}, .size = {345, 50}, .fontSize = 30});
    input_->setText(std::string(firstInput));
    input_->began.connect(*this, [this, isFirst = true]() mutable {
        // The sample text is cleared at the first focus only; later the player finds an unfinished
        // message as it was. If the field has never been focused, the send button sends the
        // sample.
        if (std::exchange(isFirst, false)) input_->setText({});
        game.eventDispatcher.dispatch(FocusOnTextForm{});
    });
    input_->changed.connect(*this, [this] { game.eventDispatcher.dispatch(UpdateTextArea{input_->text()}); });
    input_->submitted.connect(*this, [this] { sendInput(); });
    onRelease(addPicture({.image = "modules/chat/chat-send-btn", .at = {sendX, inputY}}), [this] { sendInput(); });
}

void ChatPanel::goLive() {
    // The signal goes out before this panel connects to it. The other way round the panel would
    // hear itself and retire at once.
    game.chat.panelBuilt.emit();
    game.chat.panelBuilt.connect(current_, [this] {
        isRetired_ = true;
        current_.reset();
    });
    game.eventDispatcher.on<ShowChatMessage>(current_, [this](const ShowChatMessage& event) {
        newMessage({.text = event.text, .n = event.n, .p = event.p, .uID = event.uID, .l = event.l});
    });
    game.stage.timers.every(current_, refreshPeriod, [this] { doRefresh(); });
    onFinalize([this] { end(); });
}

void ChatPanel::end() {
    current_.reset();
    // A retired panel leaves the keyboard alone, since the newer panel may be using it.
    if (!isRetired_) dismissKeyboard();
}

float ChatPanel::closedX() const {
    // On a stage 1000 wide the closed panel stands at 910 and the open one at 400.
    return game.stage.width() - closedWidth;
}

void ChatPanel::slideTo(float goal) {
    backdrop_->isVisible = goal < closedX();
    // A slide still under way is cancelled first, so that two animations do not pull x to
    // different goals.
    cancelTransitions();
    animate({.time = slideTime, .x = goal, .easing = Easing::inOutCubic});
}

void ChatPanel::toggle() {
    if (isOpen()) return closeChat();
    slideTo(game.stage.width() - openWidth);
    setUnviewed(0);
}

void ChatPanel::closeChat() {
    // Without this check, closing a closed panel would still take the keyboard away.
    if (!isOpen()) return;
    slideTo(closedX());
    dismissKeyboard();
}

void ChatPanel::dismissKeyboard() {
    game.eventDispatcher.dispatch(RemoveTextForm{});
    input_->blur();
}

void ChatPanel::setUnviewed(int count) {
    messageUnviewed_ = count;
    badge_->isVisible = count > 0;
    // At zero the badge is just hidden; the rest sets the number and gives a short pulse, where
    // the second animation waits for the first to end.
    if (count == 0) return;
    badgeCount_->setText(toText(count));
    badge_->animate({.time = 100, .scale = 1.5f});
    badge_->animate({.time = 30, .delay = 100, .scale = 1.0f});
}

bool ChatPanel::addMessage(Message message) {
    // A message without an author ID, such as the player's own, skips this test. The false result
    // tells newMessage not to count it as unread.
    if (message.uID && game.chat.isIgnored(*message.uID)) return false;
    message.text = maskBadWords(message.text);
    messages_.push_back(std::move(message));
    return true;
}

void ChatPanel::newMessage(Message message) {
    if (addMessage(std::move(message))) setUnviewed(isOpen() ? 0 : messageUnviewed_ + 1);
}

void ChatPanel::send(const std::string& text) {
    listener_(text, game.platform.clock.unixSeconds());
    // The player's own message is added directly, so it does not raise the badge. Its row appears
    // at the next refresh.
    addMessage({.mType = MessageType::own, .text = text});
}

void ChatPanel::sendInput() {
    send(input_->text());
    input_->setText({});
    dismissKeyboard();
}

void ChatPanel::doRefresh() {
    // lastMessageCount_ is both the number of rows built and the index of the next message, so
    // messages_ may only grow at its end.
    if (lastMessageCount_ == messages_.size()) return;
    for (; lastMessageCount_ < messages_.size(); ++lastMessageCount_) {
        const Message& message = messages_[lastMessageCount_];
        auto& row = messageView_->items.add<MessageRow>(game, message);
        // A row's depth is known only after it is built, so each one is placed from the end of the
        // last. If that was 100, an own message 40 deep stands at 105 and moves the end to 145,
        // while other messages get a gap of 30.
        row.y = lastY_ + (message.mType == MessageType::own ? 5 : 30);
        lastY_ = row.y + row.depth();
        messageView_->track(row);
    }
    messageView_->showEnd(lastY_ + messageViewSize.y - lastRowLine);
}

ChatPanel& init(const Builder& group, ChatListener listener) {
    // The group is emptied first, so it holds one panel at a time. The group owns the panel that
    // is returned, and the reference is good until the next call for the same group.
    group.target().removeChildren();
    return group.target().add<ChatPanel>(group.game, std::move(listener));
}

}  // namespace brambek::chat
