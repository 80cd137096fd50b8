/*
 * Builds one chat message once, in the constructor. An own message is just a bubble; any other
 * also gets the author's line, an avatar and a report icon around a narrower bubble. The bubble
 * takes its height from the text or smile inside it, and depth() passes that height on, with a
 * gap, to whoever stacks the rows.
 */
#include "screens/chat/message_row.h"

#include "screens/chat/smile_bar.h"
#include "screens/common/report_user.h"
#include "services/chat.h"
#include "shell/event_dispatcher.h"
#include "toolkit/avatar.h"
#include "toolkit/button.h"

namespace brambek::chat {
namespace {

constexpr float ownBubbleWidth = 450;
constexpr float bubbleWidth = 395;
// Both kinds of bubble end at x = 453 and differ in where they start: an own one at 3, another at
// 58, which leaves a column on the left for the avatar.
constexpr float bubbleRight = MessageRow::rowWidth - 1;
constexpr float bubbleLeft = bubbleRight - bubbleWidth;
constexpr float textWidth = 380;
constexpr float padding = 10;
constexpr float gapBelow = 8;
constexpr float authorY = -13;

constexpr Vec2 photoSize{85, 85};
constexpr Vec2 photoMaskSize = Vec2{80, 80} * 1.2f;

}  // namespace

MessageRow::MessageRow(Game& game, const Message& message) : View(game) {
    if (message.mType == MessageType::own) {
        addBubble(message, ownBubbleWidth, Color::hex(0x173453), Color::hex(0xC9D9EC));
        return;
    }
    // System messages come here too, since only the own type is told apart above.
    addBubble(message, bubbleWidth, Color::hex(0x3A2214), ink::cream);
    addAuthor(message);
    addAvatar(message);
    addReportIcon(message);
}

float MessageRow::depth() const {
    return bubbleHeight_ + gapBelow;
}

void MessageRow::addBubble(const Message& message, float width, Color fill, Color ink) {
    const Vec2 corner{bubbleRight - width + padding, padding};
    // A text that stands for a smile is shown as its picture. The body is made before the bubble
    // because it decides the height: a body 26 high gives a bubble of 46.
    const auto smile = smileOf(message.text);
    Node& body = smile ? static_cast<Node&>(addSmile(*this, *smile, corner))
                       : addLabel({.text = message.text,
                                   .at = corner,
                                   .size = 22,
                                   .color = ink,
                                   .wrapWidth = textWidth,
                                   .align = Align::left});
    body.setAnchor(anchor::topLeft);
    bubbleHeight_ = body.size().y + 2 * padding;

    Shape& bubble = newRoundedRect({bubbleRight, 0}, {width, bubbleHeight_}, 10, fill);
    bubble.setAnchor(anchor::topRight);
    bubble.strokeWidth = 1;
    bubble.stroke = ink::gold.withAlpha(0.3f);
    // Made after the body, the bubble would otherwise be drawn over it.
    bubble.toBack();
}

void MessageRow::addAuthor(const Message& message) {
    getRankImage(*this, {bubbleLeft + 14, authorY}, message.l, true).setScale(0.5f);
    addLabel({.text = message.n,
              .at = {bubbleLeft + 28, authorY},
              .size = 15,
              .color = ink::gold,
              .anchor = anchor::left,
              .maxWidth = 320});
}

void MessageRow::addAvatar(const Message& message) {
    View& avatar = addView({bubbleLeft / 2, 14});
    avatar.setScale(0.5f);
    Picture& photo = avatar.addPicture({.image = "images/netplay/def-ava.jpg", .size = photoSize});
    photo.setMask("images/netplay/ava-mask.png", photoMaskSize);
    avatar.addPicture({.image = message.p ? "images/results/prem-user-c" : "images/results/user"});

    if (message.uID) showPhotoWhenFetched(game, photo, *message.uID);
}

void MessageRow::addReportIcon(const Message& message) {
    const ButtonSpec icon{.at = {bubbleRight - 16, authorY + 4},
                          .size = Vec2{44, 44},
                          .icon = "images/search/appeal-icon.png",
                          .silent = true};
    // The message is copied into the handler, because the constructor's reference may no longer be
    // valid when the tap comes. Without an id or a nick the tap does nothing.
    addButton(icon, [this, message] {
        if (!message.uID || message.n.empty()) return;
        game.eventDispatcher.dispatch(ReportUser{.uID = *message.uID,
                                                 .userName = message.n,
                                                 .message = message.text,
                                                 .bannedPlayers = game.chat.bannedPlayers});
    });
}

}  // namespace brambek::chat
