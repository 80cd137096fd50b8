/*
 * Turns a player's experience, level and premium type into what the screens show. The experience
 * curve itself belongs to the protocol code; here only its upper limit is chosen. The badge and
 * colour functions are pure and clamp their input, so an odd number gives the nearest valid result
 * and not an error.
 */
#include "shell/levels.h"

#include <algorithm>
#include <cctype>

#include "protocol/experience.h"

namespace brambek {
namespace {

constexpr int ordinaryLimit = 100;
constexpr int extendedLimit = 700;

bool isHexColor(std::string_view text) {
    return text.size() == 6 && std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace

int showLevel(std::int64_t score, bool noLimit) {
    return protocol::levelOf(score, noLimit ? extendedLimit : ordinaryLimit);
}

std::int64_t showExpForLevel(int level) {
    return protocol::experienceFor(level);
}

int rankFrame(int level) {
    // A badge lasts two levels at first, and three from here on.
    constexpr int lastPairedLevel = 106;
    constexpr int lastFrame = 167;
    level = std::clamp(level, 1, extendedLimit);
    if (level <= lastPairedLevel) return (level + 1) / 2;
    // Level 106 has frame 53. Levels 107 to 109 give 53 + 1 = 54, and 110 gives 53 + 6 / 3 = 55.
    // Frame 167 is reached at level 446 and kept from there on.
    return std::min(lastPairedLevel / 2 + (level - lastPairedLevel + 2) / 3, lastFrame);
}

std::string getUserNickColor(int premiumType, std::string_view customColor) {
    // The clamp also keeps the array index below valid: -1 counts as no premium, and 9 as elite.
    const int tier = std::clamp(premiumType, noPremium, eliteTier);
    if (customColor.starts_with('#')) customColor.remove_prefix(1);
    // "#00ff00" comes back as "00ff00", while "fff" is too short and gives the tier's own colour.
    if (tier == eliteTier && isHexColor(customColor)) return std::string(customColor);
    return std::string(premiumTypeColors[static_cast<std::size_t>(tier)]);
}

}  // namespace brambek
