/*
 * Draws the two boards with their free slots, and keeps the faces in the slots in step with the
 * list of players. The constructor fixes where the slots are; `show` then compares each slot's
 * user with the list and touches just those that differ. A departed player's drawing is handed to
 * a fading animation by `free`, and `seat` builds a new one for whoever comes. A `uID` of 0 marks
 * an empty slot.
 */
#include "screens/lobby/team_boards.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "base/strings.h"
#include "shell/levels.h"
#include "toolkit/avatar.h"
#include "toolkit/gold_text.h"
#include "toolkit/layout.h"

namespace brambek::lobby {
namespace {

constexpr Vec2 slotOffset{86, -2};
constexpr float titleLine = -134;
/// These are in a slot's own units. The name and the rank share the plate of the board.
constexpr float nickLine = 124;
constexpr float nickWidth = 150;
constexpr float nickSize = 32;
/// A name that would shrink below `shrinkLimit` on one line goes on two, each of this size and this far apart.
constexpr float shrinkLimit = 0.8f;
constexpr float twoLineSize = 21;
constexpr float lineSpacing = 18;

constexpr float slotScale = 0.82f;
constexpr float tinyScale = 0.1f;
constexpr int seatTime = 300;

/// The space that splits `nick` most evenly, when it has one.
std::optional<std::size_t> middleSpace(std::string_view nick) {
    std::optional<std::size_t> best;
    // The difference between the halves in characters, without the space. "Anna Maria Lopez" gives
    // 4 against 11 at its first space and 10 against 5 at its second, so the second wins.
    const auto imbalance = [nick](std::size_t at) {
        const auto left = utf8Length(nick.substr(0, at)), right = utf8Length(nick.substr(at + 1));
        return left > right ? left - right : right - left;
    };
    for (std::size_t at = nick.find(' '); at != std::string_view::npos; at = nick.find(' ', at + 1)) {
        // A space at either end would leave one of the lines empty.
        if (at == 0 || at + 1 == nick.size()) continue;
        // On a tie the earlier space stays.
        if (!best || imbalance(at) < imbalance(*best)) best = at;
    }
    return best;
}

}  // namespace

TeamBoards::TeamBoards(Game& game, float line) : View(game) {
    y = line;
    // On a narrow screen they leave room for the chat's tab.
    setScale(calculateAdaptivePosition(game.stage, 0.86f, 1.1f));
    const float spread = calculateAdaptivePosition(game.stage, 306, 380);
    // The loops run from left to right, so the iterator meets the slots in the order of their
    // numbers. With a spread of 306 they stand at -392, -220, 220 and 392.
    auto slot = slots_.begin();
    for (const bool isOwn : {true, false}) {
        const float centre = isOwn ? -spread : spread;
        addPicture({.image = isOwn ? "images/search/team-own" : "images/search/team-other", .at = {centre, 0}});
        addLabel({.key = isOwn ? "your_team2" : "opponents2",
                  .at = {centre, titleLine},
                  .size = 25,
                  .font = PTSERIF,
                  .color = ink::caption,
                  .maxWidth = 220});
        for (const float side : {-1, 1}) {
            slot->at = {centre + side * slotOffset.x, slotOffset.y};
            // The iterator moves on here, after the last use of this slot.
            addPicture({.image = "images/search/free-slot", .at = slot++->at, .scale = slotScale});
        }
    }
}

void TeamBoards::show(std::span<const protocol::PlayerEntry> players) {
    for (int number = 1; Slot & slot : slots_) {
        // Slots are numbered from one. An entry that has no slot yet equals none of these numbers
        // and is passed over.
        const auto player = std::ranges::find(players, std::optional(number++), &protocol::PlayerEntry::slot);
        const bool isTaken = player != players.end();
        // Someone who stays keeps the same drawing, so repeated lists do not restart the
        // animation.
        if (isTaken && player->uID == slot.uID) continue;
        free(slot);
        if (isTaken) seat(slot, *player);
    }
}

void TeamBoards::seat(Slot& slot, protocol::PlayerEntry player) {
    // The player's own colour and premium type come from the local profile instead of the list.
    // The entry is a copy, so the caller's list is not changed.
    if (player.uID == game.player.userID) {
        player.premiumType = game.player.premiumType;
        player.color = game.player.userColor;
    }
    View& drawing = addView(slot.at);
    showUserAvatar(drawing, {.userID = player.uID, .premiumType = player.premiumType, .clearCache = true});
    Picture& rank = getRankImage(drawing, {}, player.level, true);
    createAndAlignHorizontalGroup(drawing, {0, nickLine}, {rank, {addNick(drawing, player), 2}});

    // The contents are laid out in the slot's own units, and this scale then applies to them as a
    // whole.
    drawing.setScale(tinyScale);
    drawing.alpha = 0;
    drawing.animate({.time = seatTime, .alpha = 1, .scale = slotScale, .easing = Easing::outQuad});
    slot.uID = player.uID;
    slot.drawing = drawing;
}

// Adds the whole name first, because how far it was squeezed can be read only from the finished
// text. The result is either that text or a view with two lines, and the caller aligns it beside
// the rank.
Node& TeamBoards::addNick(View& drawing, const protocol::PlayerEntry& player) {
    // The gold text's description only refers to the colour's text, which must outlive it.
    const std::string color = getUserNickColor(player.premiumType, player.color);
    const GoldTextSpec line{.size = nickSize,
                            .font = BEBASBOLD,
                            .hexColor = color,
                            .maxWidth = nickWidth,
                            .premiumType = player.premiumType};
    GoldTextSpec spec = line;
    spec.text = player.nick;
    GoldText& whole = drawing.addGoldText(spec);
    const auto split = middleSpace(player.nick);
    // With a width of 150 and a limit of 0.8, a name up to 187.5 wide stays on one line. A longer
    // one without a usable space stays there too, however narrow it gets.
    if (whole.xScale >= shrinkLimit || !split) return whole;

    // A long name stays readable on two lines rather than shrinking to a thread.
    whole.remove();
    View& lines = drawing.addView();
    const std::string_view nick = player.nick;
    const std::string_view halves[] = {nick.substr(0, *split), nick.substr(*split + 1)};
    for (int row = 0; const std::string_view half : halves) {
        spec.text = half;
        spec.size = twoLineSize;
        // The rows come at -7.2 and 10.8, which is 18 apart and a little below the middle.
        spec.at = {0, (row++ - 0.4f) * lineSpacing};
        lines.addGoldText(spec);
    }
    return lines;
}

void TeamBoards::free(Slot& slot) {
    // The slot counts as empty at once, though its old drawing is still fading.
    slot.uID = 0;
    // Emptying the handle lets `seat` store a newcomer's drawing while the old one shrinks. The
    // animation keeps its own pointer to remove it by.
    View* drawing = std::exchange(slot.drawing, {}).get();
    if (!drawing) return;
    drawing->animate(
        {.time = seatTime, .alpha = 0, .scale = tinyScale, .easing = Easing::inQuad, .onComplete = [drawing] {
             drawing->remove();
         }});
}

}  // namespace brambek::lobby
