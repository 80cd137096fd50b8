/*
 * Builds picture names from option values by filling in fixed patterns, so a pattern and the image
 * files it points to have to change together.
 */
#include "screens/lobby/option_pictures.h"

#include <fmt/format.h>

#include <array>

#include "shell/translation.h"

namespace brambek::lobby {
namespace {

std::string_view cardName(int firstTurn) {
    // Any value but jackLeads counts as ace.
    return firstTurn == jackLeads ? "jack" : "ace";
}

std::string_view stateName(bool isChecked) {
    return isChecked ? "checked" : "def";
}

/// The cards' letters differ.
std::string_view alphabet(const Translation& translation) {
    // Every language but Russian takes the English pictures.
    return translation.lang == "ru" ? "ru" : "en";
}

}  // namespace

std::string suitName(int suit) {
    constexpr std::array names{"diamonds", "hearts", "clubs", "spades"};
    // Suits run from 1, diamonds, to 4, spades; at() throws for anything else, 0 included.
    return names.at(static_cast<std::size_t>(suit - 1));
}

std::string deckPicture(int cards, bool isChecked) {
    return fmt::format("images/netplay/deck-{}-{}", cards, stateName(isChecked));
}

std::string firstCardPicture(const Translation& translation, int firstTurn, bool isChecked) {
    // A jack lead, unchecked, in Russian gives "images/netplay/first-card-jack-def-ru".
    return fmt::format("images/netplay/first-card-{}-{}-{}", cardName(firstTurn), stateName(isChecked),
                       alphabet(translation));
}

std::string cupPicture(int points) {
    return fmt::format("images/netplay/cup-{}", points);
}

std::string firstCardIcon(const Translation& translation, int firstTurn) {
    return fmt::format("images/netplay/icons/icon-first-{}-{}", cardName(firstTurn), alphabet(translation));
}

}  // namespace brambek::lobby
