/*
 * Shows the conversation with one partner: a strip of presents for ordinary players, the messages,
 * and a bar for writing. Bubbles are added by append alone, fed first with the messages that came
 * with the chat and then with the replies to poll. Sending adds no bubble by itself, so a sent
 * message appears once a poll brings it back. maxID_ ties these together, as it marks the newest
 * message shown and tells the server where to go on from.
 */
#include "screens/friends/chat_tab.h"

#include "protocol/actions/friends.h"
#include "screens/chat/smile_bar.h"
#include "screens/friends/delete_dialog.h"
#include "screens/friends/gift_picker.h"
#include "screens/friends/message_bubble.h"
#include "screens/friends/parts.h"
#include "screens/friends/presents_strip.h"
#include "services/friends_api.h"
#include "shell/event_dispatcher.h"
#include "toolkit/custom_popup.h"
#include "toolkit/text_entry.h"

namespace brambek::friends {
namespace {

constexpr int pollPeriod = 7000;

constexpr float presentsHeight = 160;
constexpr float headingHeight = 42;
constexpr float listBottom = 550;
constexpr float inputY = 600;
constexpr float messageGap = 5;

}  // namespace

ChatTab::ChatTab(Game& game, const UserChat& chat, std::string nick)
    : View(game), partner_(chat.id), isReadOnly_(chat.role == ServiceRole::admin) {
    // Only a partner without a service role gets the presents strip. For others the chat starts at
    // the top and gains those 160 units.
    const bool isPlayer = chat.role == ServiceRole::none;
    if (isPlayer) createPresents(chat, std::move(nick));
    // Without a message list there is no chat at all, hence no input and no polling, and list_ and
    // input_ are not set here.
    if (chat.messages) createChat(chat, isPlayer ? presentsHeight : 0);
}

void ChatTab::createPresents(const UserChat& chat, std::string nick) {
    // The blocked state and the recipient are copied into the handler, so they stay as they were
    // when the tab was built.
    const auto give = [this, isBlocked = chat.ignored, recipient = Recipient{partner_, std::move(nick)}] {
        isBlocked ? showCustomPopup(game, translate("user_added_you_to_black_list")) : showGiftsToSend(game, recipient);
    };
    add<PresentsStrip>(game, partner_, give).show(chat.presents, chat.presentsTotal);
}

void ChatTab::createChat(const UserChat& chat, float top) {
    addHeading(*this, {.key = "chat", .at = {0, top + headingHeight / 2}});
    // The list fills what is left above listBottom. Below the presents it is 550 - 160 - 42 = 348
    // high with its centre at 376, and without them 508 high with its centre at 296.
    const float listHeight = listBottom - top - headingHeight;
    list_ = &add<chat::MessageList>(game, Vec2{0, listBottom - listHeight / 2}, Vec2{columnWidth, listHeight});
    addPicture({.image = "images/friends/line", .at = {0, listBottom + 1}});
    addPicture({.image = "images/friends/chat-bottom-bg", .at = {0, inputY}});
    if (isReadOnly_) {
        addNotice("channel_read_only");
    } else if (chat.ignored) {
        addNotice("user_added_you_to_black_list");
    } else {
        addInput();
    }

    // Comes before the polling starts, so that the first request already asks only for messages
    // newer than these.
    append(*chat.messages);
    every(
        pollPeriod, [this] { poll(); }, endless, "chat_refresh");
    game.eventDispatcher.on<GetNewMessages>(*this, [this] { poll(); });
}

void ChatTab::addNotice(std::string_view key) {
    addLabel({.key = key, .at = {0, inputY}, .size = 22, .color = ink::muted, .wrapWidth = 500});
}

void ChatTab::addInput() {
    View& inputBar = addView({0, inputY});
    View& smileBar = addView({0, inputY});
    // The two bars share one place, and this keeps exactly one of them visible.
    const auto showSmiles = [&inputBar, &smileBar](bool shown) {
        inputBar.isVisible = !shown;
        smileBar.isVisible = shown;
    };
    showSmiles(false);

    inputBar.addPicture({.image = "images/friends/message", .at = {-72, 0}});
    input_ = &inputBar.addTextEntry({.placeholder = "message",
                                     .at = {-72, 0},
                                     .size = {350, 60},
                                     .fontSize = 24,
                                     .maxLength = protocol::maxChatMessageLength});
    input_->ended.connect(*this, [this] { submit(); });
    inputBar.addButton({.image = "images/friends/smiles", .at = {158, 2}, .silent = true},
                       [showSmiles] { showSmiles(true); });
    inputBar.addButton({.image = "images/friends/send", .at = {230, 2}, .silent = true}, [this] { submit(); });

    // A tapped smile is sent at once as a message of its own. The text in the entry stays, and so
    // does the smile bar.
    chat::addSmileBar(smileBar, {32, 0}, 470,
                      [this](const std::string& smile) { game.friendsAPI.sendMessage(partner_, smile); });
    smileBar.addPicture({.image = "images/friends/smiles-fade", .at = {32, 0}});
    smileBar.addButton({.image = "images/friends/back-icon", .at = {-236, 0}, .silent = true},
                       [showSmiles] { showSmiles(false); });
}

// Giving up the keyboard submits too, so the text is taken out first.
void ChatTab::submit() {
    const std::string message = input_->text();
    input_->setText({});
    input_->blur();
    // The call that blur() sets off finds the entry empty and stops here, so a tap on send with
    // "hi" in the entry sends it once.
    if (!message.empty()) game.friendsAPI.sendMessage(partner_, message);
}

void ChatTab::poll() {
    game.friendsAPI.getNewChatMessages(partner_, maxID_, *this, [this](const std::vector<ChatMessage>& messages) {
        for (const ChatMessage& message : messages) {
            // The timer and GetNewMessages can have two requests under way from the same maxID_.
            // If both bring 11 and 12, the first reply raises maxID_ to 12 and the second adds
            // nothing. Within a reply the ids must ascend, since a lower one after a higher one is
            // skipped.
            if (message.meID > maxID_) append({message});
        }
    });
}

void ChatTab::append(const std::vector<ChatMessage>& messages) {
    for (const ChatMessage& message : messages) {
        auto& bubble = list_->items.add<MessageBubble>(game, message, message.from != partner_);
        // nextTop_ is the lower edge of the last bubble. From 100, a bubble 60 high is placed at
        // 105 and moves nextTop_ to 165.
        bubble.y = nextTop_ + messageGap;
        nextTop_ = bubble.y + bubble.height();
        maxID_ = std::max(maxID_, message.meID);
        list_->track(bubble);
        // The handler holds a copy of the message, because the vector it came from is gone by the
        // time of a tap. Read-only channels offer no deletion.
        if (!isReadOnly_) onRelease(bubble, [this, message] { deleteMessage(game, message, partner_); });
    }
    list_->showEnd(nextTop_ + messageGap);
}

}  // namespace brambek::friends
