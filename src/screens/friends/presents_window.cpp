/*
 * Lists a user's gifts as blocks in a scrolling window. load asks the service for the gifts and
 * show rebuilds the list from the answer; a deletion goes to the service first and then loads
 * again, so the list is not edited in place. Whether the window is the player's own reaches a
 * GiftBlock only as a delete callback or none. That callback decides on the message, the return
 * button and the delete button, and with them the layout.
 */
#include "screens/friends/presents_window.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "engine/sprite.h"
#include "screens/friends/gift_picker.h"
#include "screens/friends/gift_tile.h"
#include "screens/friends/parts.h"
#include "screens/friends/profile_card.h"
#include "services/friends_api.h"
#include "toolkit/rich_text.h"

namespace brambek::friends {
namespace {

constexpr float shortBlock = 182;
constexpr float tallBlock = 299;
constexpr float topMargin = 14;
constexpr float blockGap = 9;
constexpr float bottomMargin = 18;

/// Rich text breaks only at blanks, so a word that may not fit on a line gets some.
std::string withLongWordsBroken(std::string_view text) {
    constexpr std::size_t longestWord = 22;
    std::string broken;
    for (const std::string_view word : splitText(text, " ")) {
        // Counts characters and not bytes, so that none is cut in two: a word of 50 becomes pieces
        // of 22, 22 and 6.
        for (std::size_t first = 0; first < utf8Length(word); first += longestWord) {
            broken.append(utf8Substring(word, first, longestWord)).push_back(' ');
        }
    }
    return broken;
}

/// Its origin is the middle of its top edge. It is the owner's when it has `onDelete`.
class GiftBlock : public View {
public:
    // The height follows from `onDelete` and the message, and the layout below tests both again.
    // The callback may therefore be moved away only in the last step.
    GiftBlock(Game& game, const ReceivedGift& gift, Callback onDelete)
        : View(game), height(onDelete && !gift.message.empty() ? tallBlock : shortBlock) {
        addPicture({.image = height == tallBlock ? "images/friends/gift-block-tall" : "images/friends/gift-block",
                    .anchor = anchor::top});
        // Centred in the upper 182 even in a tall block, because the message takes the part below.
        addGiftTile(*this, gift.present, {.at = {-182, shortBlock / 2}});
        // In the owner's block the sender moves up from 91 to 56 to make room for the buttons at
        // 136.
        addSender(gift, onDelete ? 56 : shortBlock / 2);
        if (height == tallBlock) {
            addClip({0, 229}, {480, 100})
                .addRichText({.text = withLongWordsBroken(gift.message),
                              .width = 450,
                              .size = 22,
                              .color = ink::onParchment,
                              .maxHeight = 92,
                              .shadow = noShadow});
        }
        if (!onDelete) return;
        // Sender 0 is anonymous: there is nobody to give to, and in addSender no profile to open.
        if (gift.from != 0) addReturnButton({gift.from, gift.senderName});
        addButton({.image = "images/friends/gift-delete", .at = {226, 136}}, std::move(onDelete));
    }

    const float height;

private:
    void addSender(const ReceivedGift& gift, float middle) {
        View& avatar = addRoundAvatar(*this, gift.from, {-52, middle}, 0.9f);
        // The sender's number is copied, as the gift may be gone when the avatar is tapped.
        if (gift.from != 0) onRelease(avatar, [this, sender = gift.from] { openProfile(game, sender, *this); });

        // `down` is counted from the middle of the sender's part, so the three lines move together
        // with the avatar.
        const auto addLine = [&](std::string_view key, std::string_view text, float down, float size, Color color) {
            addLabel({.key = key,
                      .text = text,
                      .at = {0, middle + down},
                      .size = size,
                      .color = color,
                      .anchor = anchor::left,
                      .maxWidth = 256});
        };
        addLine("friends_gift_from", translate("friends_gift_from") + ":", -27, 17, ink::muted);
        addLine(gift.from == 0 ? "friends_anonymous" : "", gift.from == 0 ? "" : gift.senderName, -1, 25, ink::gold);
        addLine("", gift.sent.date + " " + translate("friends_at") + " " + gift.sent.time, 26, 17, ink::muted);
    }

    void addReturnButton(Recipient sender) {
        addButton({.image = "images/friends/gift-return",
                   .label = "friends_gift_in_return",
                   .at = {45, 136},
                   .fontSize = 20,
                   .labelAt = {20, -2},
                   .labelWidth = 196},
                  [this, sender] { showGiftsToSend(game, sender); });
    }
};

class PresentsWindow : public TallWindow {
public:
    PresentsWindow(Game& game, UserID id) : TallWindow(game, "friends_all_gifts"), id_(id) {
        // Half the title's width plus 40 keeps the counter to the right of a title of any length.
        count_ = &addCounter(*this, {title_->screenBounds().width() / 2 + 40, titleY + 1}, "0");
        list_ = &addScrollPane({.at = tallWindowList.center(), .size = tallWindowList.size()});
        loader_ = addLoader();
        // Comes last because show uses the counter, the list and the loader.
        load();
    }

private:
    void load() {
        game.friendsAPI.getAllUserGifts(id_, *this, [this](const std::vector<ReceivedGift>& gifts) { show(gifts); });
    }

    void show(const std::vector<ReceivedGift>& gifts) {
        // show runs again after a deletion, when the loader has already been removed, so this has
        // to cope with a handle whose node is gone.
        safeRemove(loader_);
        list_->items.removeChildren();
        count_->setText(toText(gifts.size()));
        float top = topMargin;
        for (const ReceivedGift& gift : gifts) {
            // Holds the gift's number and not the gift, which need not outlive this call. The
            // reload then replaces all blocks, including the one whose button was tapped.
            const Callback erase = [this, id = gift.id] { game.friendsAPI.deleteGift(id, *this, [this] { load(); }); };
            // For anyone else's gifts the block gets an empty callback, and so none of the owner's
            // parts.
            auto& block = list_->items.add<GiftBlock>(game, gift, id_ == game.player.userID ? erase : nullptr);
            block.moveTo({columnWidth / 2, top});
            // After a tall block at 14 the next starts at 14 + 299 + 9 = 322, and after a short
            // one there the next at 513.
            top += block.height + blockGap;
        }
        list_->setExtent(Vec2{columnWidth, top + bottomMargin});
        // A deletion shortens the content, which may leave the list scrolled past its new end.
        // Only then is it moved, so otherwise the reader keeps their place.
        if (list_->contentPosition().y < list_->endPosition().y) list_->scrollToEnd();
    }

    UserID id_;
    Label* count_ = nullptr;
    ScrollPane* list_ = nullptr;
    Handle<Node> loader_;
};

}  // namespace

Dialog& showUserPresents(Game& game, UserID id) {
    return openDialog<PresentsWindow>(game, id);
}

}  // namespace brambek::friends
