/*
 * Writes a table report as JSON. The overload for a report turns each card row into an object
 * through the other overload, gathers the match into one state object, and returns the two under
 * `cards` and `state`.
 */
#include "screens/table/view/inspection.h"

#include "base/json.h"

namespace brambek::table {

// A row without `sort` still gets the key, with a default `Json` as its value, so each row has the
// same six keys.
Json toJson(const rules::CardRow& row) {
    return Json::object({{"id", row.card.id()},
                         {"value", row.card.value()},
                         {"suite", number(row.card.suite())},
                         {"player", number(row.player)},
                         {"in_play", static_cast<int>(row.inPlay)},
                         {"sort", row.sort ? Json(*row.sort) : Json()}});
}

Json toJson(const TableReport& report) {
    Json cards = Json::array();
    for (const rules::CardRow& row : report.cards) cards.push(toJson(row));

    const rules::TableState& match = report.state;
    Json state = Json::object({{"round", match.round},
                               {"suite", number(match.suite)},
                               {"turnStep", match.turnStep},
                               {"turnSuite", number(match.turnSuite)},
                               {"whatPlayerIsMakingTurn", number(match.whatPlayerIsMakingTurn)},
                               {"firstPlayerMove", number(match.firstPlayerMove)},
                               {"playerTeamPoints", match.playerTeamPoints},
                               {"opponentTeamPoints", match.opponentTeamPoints},
                               {"eggs", match.eggs},
                               {"drawTries", match.drawTries}});
    // Without an online part these three keys are left out, not set to null, so a reader must
    // check for them.
    if (const auto& online = report.online) {
        state.set("gameStatus", online->gameStatus).set("turnID", online->turnID).set("globalSeat", online->globalSeat);
    }
    return Json::object({{"cards", std::move(cards)}, {"state", std::move(state)}});
}

}  // namespace brambek::table
