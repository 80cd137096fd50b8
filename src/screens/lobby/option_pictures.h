/// The names of the pictures that stand for a table's options. The options are within their ranges.
#pragma once

#include <string>

namespace brambek {
class Translation;
}

namespace brambek::lobby {

inline constexpr int jackLeads = 1;
inline constexpr int aceLeads = 2;

/// "diamonds", "hearts", "clubs" or "spades".
std::string suitName(int suit);

std::string deckPicture(int cards, bool isChecked = true);
std::string firstCardPicture(const Translation& translation, int firstTurn, bool isChecked = true);
std::string cupPicture(int points);

/// The small sign of the first card, in the list of tables.
std::string firstCardIcon(const Translation& translation, int firstTurn);

}  // namespace brambek::lobby
