/*
 * Reads and writes the table's terms, and supplies the getters for fields that may be absent.
 * Faults are only noted along the way, so the results count for nothing until `checked` has passed
 * them.
 */
#include "protocol/table_fields.h"

#include <algorithm>

namespace brambek::protocol {

// An absent key is no fault, but a present one with a bad value is, and then gives 0 rather than
// nothing.
std::optional<int> TableFields::integerIfThere(std::string_view key) {
    return json_.has(key) ? std::optional(integer(key)) : std::nullopt;
}

rules::Suit TableFields::suitOrNone(std::string_view key, rules::Suit highest) {
    // The cast stays within the enum because the number is held to 0 up to `highest`.
    return static_cast<rules::Suit>(integerOrZero(key, number(highest)));
}

std::optional<rules::Card> TableFields::cardOrNone(std::string_view key) {
    // Absent and 0 both mean no card; any other number must be a real card id.
    return integerOrZero(key) == 0 ? std::nullopt : std::optional(card(key));
}

TableTerms TableFields::terms() {
    const int cardsAmount = integer("cardsAmount");
    TableTerms terms{
        .cardsAmount = cardsAmount == 24 ? rules::Deck::cards24 : rules::Deck::cards32,
        .permaSuite = suitOrNone("permaSuite"),
        .retakes = {readRetakes(json_["retakes"].asText().value_or(""))},
        .lucySetting = rules::toLucySetting(integer("lucySetting", 1, 3)),
        .pointsToWin = integer("pointsToWin", 1),
        .bet = need(json_["bet"].asInt64(0, highestBet), lowestBet),
        .hideScore = flag("hideScore"),
    };
    // Any count but 24 was taken as 32 above, so 30 is caught here: 32 is not 30.
    require(cardsAmount == cardCount(terms.cardsAmount));

    const auto players = need(readPlayerEntries(json_["playersList"]), {});
    // `readPlayerEntries` also accepts shorter lists, but never more than four entries, so the
    // copy below fits even after a fault.
    require(players.size() == playersPerTable);
    std::ranges::copy(players, terms.playersList.begin());
    return terms;
}

Json toJson(const TableTerms& terms) {
    return Json::object({
        {"cardsAmount", cardCount(terms.cardsAmount)},
        {"permaSuite", number(terms.permaSuite)},
        {"retakes", retakeDigits(terms.retakes.values)},
        {"lucySetting", static_cast<int>(terms.lucySetting)},
        {"pointsToWin", terms.pointsToWin},
        {"bet", terms.bet},
        {"hideScore", int{terms.hideScore}},
        {"playersList", toJson(terms.playersList.values, FlagStyle::number)},
    });
}

}  // namespace brambek::protocol
