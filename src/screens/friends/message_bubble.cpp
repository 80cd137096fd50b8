/*
 * Draws a message as a date line above a rounded bubble, on the right for the player and on the
 * left for the partner. The constructor starts the bubble without a height, lets addBody fill a
 * view inside the padding, and derives both heights from what comes back. A message that is one
 * smile or plain text is drawn as such, and anything with tags is stacked block by block. Taps on
 * links and linked pictures meet in openMessageLink.
 */
#include "screens/friends/message_bubble.h"

#include "base/strings.h"
#include "platform/device.h"
#include "screens/chat/smile_bar.h"
#include "screens/friends/parts.h"
#include "services/chat.h"
#include "services/friends_api.h"
#include "shell/event_dispatcher.h"

namespace brambek::friends {
namespace {

struct Side {
    float left;
    float width;
    Color fill;
    Color ink;
};
// The player's bubble spans 108 to 538 of the 548 wide column, the partner's 10 to 425, so both
// keep 10 from their edge.
constexpr Side ownSide{columnWidth - 440, 430, Color::hex(0x101D26), Color::hex(0xC5CED3)};
constexpr Side partnerSide{10, 415, Color::hex(0x2B190D), Color::hex(0xD7C7B8)};

constexpr float bodyWidth = 380;
constexpr float bubbleTop = 22;
constexpr Vec2 padding{16, 10};
constexpr float roomBelow = 3;
constexpr float blockGap = 6;
constexpr float textSize = 22;
constexpr Color linkColor = Color::hex(0x3994DA);

LabelSpec paragraph(std::string_view text, float top, Color color) {
    return {.text = text,
            .at = {0, top},
            .size = textSize,
            .color = color,
            .anchor = anchor::topLeft,
            .wrapWidth = bodyWidth,
            .align = Align::left};
}

}  // namespace

MessageBubble::MessageBubble(Game& game, const ChatMessage& message, bool isSelf)
    : View(game), postID_(message.meID), ink_((isSelf ? ownSide : partnerSide).ink) {
    const Side& side = isSelf ? ownSide : partnerSide;
    addDate(message.sent, isSelf ? side.left + side.width - 146 : side.left + 6);

    // Added before the body so that it lies beneath. With the anchor at the top left, its position
    // is the corner that the body is placed from, and a later height extends it downwards.
    Shape& bubble = newRoundedRect({side.left, bubbleTop}, {side.width, 0}, 10, side.fill);
    bubble.setAnchor(anchor::topLeft);
    bubble.strokeWidth = 1;
    bubble.stroke = side.ink.withAlpha(0.28f);
    // A body 26 high makes a bubble of 46 and a line of 22 + 46 + 3 = 71.
    bubble.height = addBody(addView(bubble.position() + padding), message.text) + 2 * padding.y;
    height_ = bubbleTop + bubble.height + roomBelow;

    game.eventDispatcher.on<DeleteMessage>(*this, [this](const DeleteMessage& event) {
        if (event.id == postID_) remove();
    });
}

void MessageBubble::addDate(const Timestamp& sent, float left) {
    for (const std::string& part : {sent.date, sent.time}) {
        // The measured width of the date decides where the time starts, 12 further on.
        left += addLabel({.text = part, .at = {left, 10}, .size = 14, .color = ink::muted, .anchor = anchor::left})
                    .size()
                    .x +
                12;
    }
}

float MessageBubble::addBody(View& body, std::string_view text) {
    if (const auto smile = smileOf(text)) {
        Picture& picture = chat::addSmile(body, *smile, {});
        picture.setAnchor(anchor::topLeft);
        return picture.height;
    }
    const std::vector<Block> blocks = parseMessage(text);
    // Without tags there is one block at most. If nothing is left after cleaning, the raw text is
    // shown, so the bubble is not empty.
    if (!messageHasTags(blocks)) return addText(body, blocks.empty() ? text : blocks.front().text, 0);

    float top = 0;
    for (const Block& block : blocks) {
        const float taken = block.kind == Block::Kind::image  ? addImage(body, block, top)
                            : block.kind == Block::Kind::link ? addLink(body, block, top)
                                                              : addText(body, trim(block.text), top);
        // A block without height adds no gap, but the last one with a height does: 26 and 190
        // stack to 26 + 6 + 190 + 6 = 228.
        if (taken > 0) top += taken + blockGap;
    }
    return top;
}

float MessageBubble::addText(View& body, std::string_view text, float top) {
    return body.addLabel(paragraph(text, top, ink_)).size().y;
}

float MessageBubble::addLink(View& body, const Block& block, float top) {
    // A short link is only as wide as its words, so that the line beneath it and its tap area are too.
    LabelSpec spec = paragraph(block.text, top, linkColor);
    spec.wrapWidth = 0;
    Label& words = body.addLabel(spec);
    if (words.size().x > bodyWidth) words.setStyle({std::string(spec.font), spec.size, bodyWidth});

    // Measured after any wrapping, since the underline and the returned height depend on the final
    // size.
    const Vec2 box = words.size();
    body.newRect({box.x / 2, top + box.y - 3}, {box.x, 1}, linkColor);
    // The link is copied because the block belongs to a list that is gone by the time of a tap.
    onRelease(words, [this, link = block.link] { openMessageLink(link, "link"); });
    return box.y;
}

float MessageBubble::addImage(View& body, const Block& block, float top) {
    const Vec2 box = imageBox(block.size, bodyWidth);
    // A picture declared without width or height takes no room and is not requested.
    if (box == Vec2{}) return 0;
    View& place = body.addView(Vec2{0, top} + box / 2);
    place.newRoundedRect({}, box, 6, Color::grey(0, 0.25f));
    // The grey box holds the room until the file comes. The picture must fill the same box, as the
    // blocks below have been placed by then.
    game.friendsAPI.getChatImage(block.text, place, [this, &place, box, link = block.link](const std::string& file) {
        place.removeChildren();
        Picture& picture = place.addPicture({.image = file, .size = box, .folder = Folder::documents});
        if (!link.empty()) onRelease(picture, [this, link] { openMessageLink(link, "image"); });
    });
    return box.y;
}

void MessageBubble::openMessageLink(const std::string& link, std::string_view kind) {
    // A link must pass both tests, or the tap neither reports an action nor opens anything.
    if (!link.starts_with("http") || !isWebAddress(link)) return;
    game.friendsAPI.postAction(postID_, kind);
    game.platform.device.openUrl(link);
}

}  // namespace brambek::friends
