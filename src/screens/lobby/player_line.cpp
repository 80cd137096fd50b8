/*
 * Lays a player out from left to right: the badge at the given point, then the nickname, then the
 * level in brackets, each word starting a small gap after the one before it.
 */
#include "screens/lobby/player_line.h"

#include "base/numbers.h"
#include "shell/levels.h"
#include "toolkit/avatar.h"
#include "toolkit/colors.h"

namespace brambek::lobby {

float addPlayerLine(const Builder& into, const PlayerLine& line) {
    constexpr float badgeReach = 20;
    constexpr float gap = 5;
    getRankImage(into, line.at, line.experience).setScale(line.badgeScale);

    Vec2 at = line.at + Vec2{badgeReach, 0};
    const auto addWord = [&](std::string_view text, Color color, float maxWidth) {
        const Label& word = into.addLabel({.text = text,
                                           .at = at,
                                           .size = line.size,
                                           .font = BEBASBOLD,
                                           .color = color,
                                           .anchor = anchor::left,
                                           .maxWidth = maxWidth});
        // The width counts as drawn, after narrowing: a nickname 240 wide scaled down to 190 moves
        // the next word by 195. The last gap stays in the returned x.
        at.x += word.size().x * word.xScale + gap;
    };
    addWord(line.name, hexToColor(line.nameColor), line.nameWidth);
    addWord("[" + toText(showLevel(line.experience, true)) + "]", line.levelColor, 0);
    return at.x;
}

}  // namespace brambek::lobby
