#include "screens/lobby/team_boards.h"

#include <algorithm>

#include "shell/levels.h"
#include "toolkit/avatar.h"
#include "toolkit/gold_text.h"
#include "toolkit/layout.h"

namespace brambek::lobby {
namespace {

constexpr Vec2 slotOffset{86, -2};
constexpr float titleLine = -134;
/// These two are in a slot's own units.
constexpr float nickLine = 124;
constexpr float nickWidth = 138;

constexpr float slotScale = 0.82f;
constexpr float tinyScale = 0.1f;
constexpr int seatTime = 300;

}  // namespace

TeamBoards::TeamBoards(Game& game, float line) : View(game) {
    y = line;
    // On a narrow screen they leave room for the chat's tab.
    setScale(calculateAdaptivePosition(game.stage, 0.86f, 1.1f));
    const float spread = calculateAdaptivePosition(game.stage, 306, 380);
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
            addPicture({.image = "images/search/free-slot", .at = slot++->at, .scale = slotScale});
        }
    }
}

void TeamBoards::show(std::span<const protocol::PlayerEntry> players) {
    for (int number = 1; Slot & slot : slots_) {
        const auto player = std::ranges::find(players, std::optional(number++), &protocol::PlayerEntry::slot);
        const bool isTaken = player != players.end();
        if (isTaken && player->uID == slot.uID) continue;
        free(slot);
        if (isTaken) seat(slot, *player);
    }
}

void TeamBoards::seat(Slot& slot, protocol::PlayerEntry player) {
    if (player.uID == game.player.userID) {
        player.premiumType = game.player.premiumType;
        player.color = game.player.userColor;
    }
    View& drawing = addView(slot.at);
    showUserAvatar(drawing, {.userID = player.uID, .premiumType = player.premiumType, .clearCache = true});
    Picture& rank = getRankImage(drawing, {}, player.level, true);
    GoldText& nick = drawing.addGoldText({.text = player.nick,
                                          .size = 32,
                                          .font = BEBASBOLD,
                                          .hexColor = getUserNickColor(player.premiumType, player.color),
                                          .maxWidth = nickWidth,
                                          .premiumType = player.premiumType});
    createAndAlignHorizontalGroup(drawing, {0, nickLine}, {rank, {nick, 2}});

    drawing.setScale(tinyScale);
    drawing.alpha = 0;
    drawing.animate({.time = seatTime, .alpha = 1, .scale = slotScale, .easing = Easing::outQuad});
    slot.uID = player.uID;
    slot.drawing = drawing;
}

void TeamBoards::free(Slot& slot) {
    slot.uID = 0;
    View* drawing = std::exchange(slot.drawing, {}).get();
    if (!drawing) return;
    drawing->animate(
        {.time = seatTime, .alpha = 0, .scale = tinyScale, .easing = Easing::inQuad, .onComplete = [drawing] {
             drawing->remove();
         }});
}

}  // namespace brambek::lobby
