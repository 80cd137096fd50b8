/*
 * Writes and reads the whole state of a match in two JSON forms: the long one with global seats,
 * and a player's short one, seen from that player's chair. The short form is built from the long
 * one and is turned back into it for reading, so `readSnapshot` holds the checks for both.
 * `TableFields` gathers failures while the reading goes on, and `checked` at the end decides
 * whether there is a result. The cards are tested last, as a set, against the deck size in the
 * terms.
 */
#include "protocol/table_snapshot.h"

#include "protocol/table_fields.h"

#include <algorithm>

namespace brambek::protocol {
namespace {

using rules::InPlay;

// The position of a name is the value of its `GameStatus`, which `nameOf` and `readStatus` both
// rely on. A new enumerator needs its name at the same position, or `nameOf` reads the wrong entry
// or past the end.
constexpr std::array<std::string_view, 9> statusNames{
    "waiting_for_players",        "draw",  "set_suite", "check_for_last_trump", "ask_player_to_exchange",
    "player_decides_about_offer", "turns", "results",   "waiting_for_deck"};

// One field's key in the long form and in the short form.
struct KeyPair {
    std::string_view table;
    std::string_view peer;
};

/// The fields that both snapshots carry with the same meaning.
constexpr KeyPair sharedKeys[] = {
    {"whatPlayerIsMakingTurn", "wPIMTG"},
    {"turnID", "tID"},
    {"suite", "suite"},
    {"permaSuite", "pSuite"},
    {"playerTimers", "pTim"},
    {"turnStep", "tStep"},
    {"turnSuite", "tSuite"},
    {"turnValue", "tVal"},
    {"playersList", "pList"},
    {"bet", "bet"},
    {"round", "rnd"},
    {"pointsToWin", "pnts"},
    {"firstPlayerMove", "fPM"},
    {"gameStatus", "gSt"},
    {"gameStatusGlobalPlayerID", "pEGID"},
    {"eggs", "eg"},
    {"drawTries", "dt"},
    {"hideScore", "hs"},
    {"disableChat", "chat"},
    {"lucySetting", "lu"},
    {"retakes", "rty"},
    {"winType", "wt"},
    {"kochergaTeam", "kt"},
    {"firstTurnRequiredCardID", "fTC"},
    {"exchangeTeam", "exCT"},
};

/// Where the points of the seat's own team stand in `GlobalPoints`.
std::size_t teamIndex(GlobalSeat seat) {
    // Seats 1 and 3 give 0, seats 2 and 4 give 1.
    return number(seat) % 2 == 1 ? 0 : 1;
}

Json toJson(const SnapshotCard& row) {
    // `in_play` travels as the enumerator's number, so reordering `InPlay` would change the
    // format.
    Json json = Json::object(
        {{"id", row.card.id()}, {"in_play", static_cast<int>(row.inPlay)}, {"player", number(row.player)}});
    if (row.sort) json.set("sort", *row.sort);
    return json;
}

std::optional<SnapshotCard> readCard(const Json& json) {
    TableFields fields(json);
    const SnapshotCard row{fields.card("id"), fields.seatOrNone("player"),
                           static_cast<InPlay>(fields.integer("in_play", 0, static_cast<int>(InPlay::notInDeck))),
                           fields.integerIfThere("sort")};
    // A card without a seat is accepted only in a hand or outside the deck; in any other place it
    // must say whose it is.
    fields.require(row.player != GlobalSeat::none || row.inPlay == InPlay::inHand || row.inPlay == InPlay::notInDeck);
    return fields.checked(row);
}

/// Every card of the deck once, no hand too long, and no seat with two cards on the table.
bool isWholeDeck(const std::vector<SnapshotCard>& rows, rules::Deck deck) {
    rules::CardSet seen;
    PerGlobalSeat<int> inHand;
    PerGlobalSeat<int> onTable;
    for (const SnapshotCard& row : rows) {
        // A row marked `notInDeck` must be one of the spare cards, and any other row a card of the
        // deck itself.
        const rules::CardSet allowed = row.inPlay == InPlay::notInDeck ? spareCards(deck) : cardsOf(deck);
        // Taking away the cards already seen lets one test refuse both a repeated card and one
        // that does not belong.
        if (!(allowed - seen).contains(row.card)) return false;
        seen |= row.card;
        // A card without a seat still counts as seen, but towards no hand and no place on the
        // table.
        if (row.player == GlobalSeat::none) continue;
        // The count is raised before it is compared, so a hand of exactly `handSize` passes and
        // the next card fails.
        if (row.inPlay == InPlay::inHand && ++inHand[row.player] > handSize(deck)) return false;
        if (row.inPlay == InPlay::onTable && ++onTable[row.player] > 1) return false;
    }
    // Only the deck's own cards must all be there; spare cards may be missing.
    return seen.containsAll(cardsOf(deck));
}

GameStatus readStatus(const Json& json, TableFields& fields) {
    const auto found = std::ranges::find(statusNames, json.asText().value_or(""));
    fields.require(found != statusNames.end());
    // An unknown name gives 9, which is no `GameStatus`. The failed `require` above keeps that
    // value from reaching a caller.
    return static_cast<GameStatus>(found - statusNames.begin());
}

// Accepts a snapshot in which nobody is to move, because a peer may send one; `readTableSnapshot`
// adds the stricter rule. `kochergaTeam` is read only when `winType` is "k", and is otherwise
// `none` whatever the field holds.
std::optional<TableSnapshot> readSnapshot(const Json& json) {
    TableFields fields(json);
    TableSnapshot snapshot{
        .terms = fields.terms(),
        .hideRemainingCards = fields.flag("hideRemainingCards"),
        .disableChat = fields.flag("disableChat"),
        .round = fields.integer("round", 1),
        .matchPoints = {fields.integer("playerTeamPoints"), fields.integer("opponentTeamPoints")},
        .eggs = fields.integerOrZero("eggs"),
        .drawTries = fields.integerOrZero("drawTries"),
        .kochergaTeam = json["winType"].asText() == "k" ? fields.seat("kochergaTeam") : GlobalSeat::none,
        .gameStatus = readStatus(json["gameStatus"], fields),
        .gameStatusGlobalPlayerID = fields.seatOrNone("gameStatusGlobalPlayerID"),
        .exchangeTeam = fields.integerOrZero("exchangeTeam", 2),
        .turnID = fields.integer("turnID"),
        .firstPlayerMove = fields.seat("firstPlayerMove"),
        .whatPlayerIsMakingTurn = fields.seatOrNone("whatPlayerIsMakingTurn"),
        .suite = fields.suitOrNone("suite"),
        .turnStep = fields.integer("turnStep", 1, rules::seatCount),
        .turnSuite = fields.suitOrNone("turnSuite", rules::TRUMP_LINE),
        .turnValue = fields.integerOrZero("turnValue", rules::KOCHERGA.value()),
        .firstTurnRequiredCardID = fields.cardOrNone("firstTurnRequiredCardID"),
    };

    const Json& timers = json["playerTimers"];
    fields.require(timers.size() == rules::seatCount);
    for (std::size_t index = 0; int& seconds : snapshot.playerTimers) {
        // A timer may be below zero, so the range reaches equally far to both sides of it.
        seconds = fields.need(timers[index++].asInt(-TableFields::maxCount, TableFields::maxCount), 0);
    }
    // A row that cannot be read puts in a default card and marks the snapshot as failed, so the
    // loop needs no early exit.
    for (const Json& row : json["cards"]) snapshot.cards.push_back(fields.need(readCard(row), {}));
    // This has to follow the loop, since it judges the rows together and not one by one.
    fields.require(isWholeDeck(snapshot.cards, snapshot.terms.cardsAmount));
    return fields.checked(std::move(snapshot));
}

}  // namespace

std::string_view nameOf(GameStatus status) {
    // There is no bounds check: `status` must be one of the declared enumerators.
    return statusNames[static_cast<std::size_t>(status)];
}

GlobalSeat TableTerms::seatOf(UserID user) const {
    // The search compares `user` with the `uID` at each seat and yields the seat itself, the first
    // one if several match.
    const auto found = std::ranges::find(allGlobalSeats, user, [&](GlobalSeat seat) { return playersList[seat].uID; });
    return found == allGlobalSeats.end() ? GlobalSeat::none : *found;
}

Json toJson(const TableSnapshot& snapshot) {
    Json cards = Json::array();
    for (const SnapshotCard& row : snapshot.cards) cards.push(toJson(row));
    // The terms supply the first fields and the rest are added to the same object. `winType` is
    // derived from `kochergaTeam`, and `readSnapshot` needs it to know whether that seat counts.
    return toJson(snapshot.terms)
        .set("hideRemainingCards", int{snapshot.hideRemainingCards})
        .set("disableChat", int{snapshot.disableChat})
        .set("round", snapshot.round)
        .set("playerTeamPoints", snapshot.matchPoints[0])
        .set("opponentTeamPoints", snapshot.matchPoints[1])
        .set("eggs", snapshot.eggs)
        .set("drawTries", snapshot.drawTries)
        .set("winType", snapshot.kochergaTeam == GlobalSeat::none ? "d" : "k")
        .set("kochergaTeam", number(snapshot.kochergaTeam))
        .set("gameStatus", nameOf(snapshot.gameStatus))
        .set("gameStatusGlobalPlayerID", number(snapshot.gameStatusGlobalPlayerID))
        .set("exchangeTeam", snapshot.exchangeTeam)
        .set("turnID", snapshot.turnID)
        .set("firstPlayerMove", number(snapshot.firstPlayerMove))
        .set("whatPlayerIsMakingTurn", number(snapshot.whatPlayerIsMakingTurn))
        .set("suite", number(snapshot.suite))
        .set("turnStep", snapshot.turnStep)
        .set("turnSuite", number(snapshot.turnSuite))
        .set("turnValue", snapshot.turnValue)
        .set("firstTurnRequiredCardID", idOrZero(snapshot.firstTurnRequiredCardID))
        .set("playerTimers", Json::arrayOf(snapshot.playerTimers))
        .set("cards", std::move(cards));
}

std::optional<TableSnapshot> readTableSnapshot(const Json& json) {
    auto snapshot = readSnapshot(json);
    return snapshot && snapshot->whatPlayerIsMakingTurn != GlobalSeat::none ? snapshot : std::nullopt;
}

Json toJson(const PeerSnapshot& snapshot) {
    const TableSnapshot& table = snapshot.table;
    const Seating seating(snapshot.writer);
    const Json longForm = toJson(table);
    Json json = Json::object();
    // Values are copied from the long form unchanged, so seats under these keys stay global:
    // `wPIMTG` is the global seat to move, while `wPIMT` below is the same seat as the writer sees
    // it.
    for (const KeyPair& key : sharedKeys) json.set(key.peer, longForm[key.table]);
    if (table.exchangeTeam == 0) json.erase("exCT");

    Json cards = Json::array();
    for (const SnapshotCard& row : table.cards) {
        // `player` is overwritten with the seat relative to the writer, and `playerG` keeps the
        // global one, which is what `readPeerSnapshot` goes by.
        cards.push(toJson(row)
                       .set("value", row.card.value())
                       .set("suite", number(row.card.suite()))
                       .set("player", number(seating.globalToLocalPlayer(row.player)))
                       .set("playerG", number(row.player)));
    }
    // `pList` replaces the value copied by the loop above, so it must be set after it. Points are
    // told from the writer's side: for a writer at seat 2 and match points of 4 and 7, `pTP` is 7
    // and `oTP` is 4.
    json.set("cards", std::move(cards))
        .set("pList", toJson(table.terms.playersList.values))
        .set("wPIMT", number(seating.globalToLocalPlayer(table.whatPlayerIsMakingTurn)))
        .set("gID", number(snapshot.writer))
        .set("gs", int{snapshot.gameStarted})
        .set("pTP", table.matchPoints[teamIndex(snapshot.writer)])
        .set("oTP", table.matchPoints[1 - teamIndex(snapshot.writer)]);
    if (snapshot.roundID) json.set("rID", *snapshot.roundID);
    if (snapshot.enableRetakes) json.set("re", int{*snapshot.enableRetakes});
    return json;
}

std::optional<PeerSnapshot> readPeerSnapshot(const Json& json) {
    TableFields fields(json);
    const GlobalSeat writer = fields.seat("gID");
    Json longForm = Json::object();
    for (const KeyPair& key : sharedKeys) longForm.set(key.table, json[key.peer]);
    // Undoes the writer's view: from seat 2, `oTP` holds the points of seats 1 and 3 and goes
    // first. From seat 1 or 3 the two keep their order.
    longForm.set("playerTeamPoints", json[teamIndex(writer) == 0 ? "pTP" : "oTP"]);
    longForm.set("opponentTeamPoints", json[teamIndex(writer) == 0 ? "oTP" : "pTP"]);

    int cardsAmount = 0;
    for (const Json& row : json["cards"]) {
        // The global seat replaces the relative one, because `readCard` takes `player` as global.
        // The added `value` and `suite` stay in the row, but `readCard` does not look at them.
        longForm.edit("cards").push(Json(row).set("player", row["playerG"]));
        // The short form names no deck size, so it is counted from the cards that are in the deck:
        // 32 rows with 8 marked `notInDeck` give 24.
        cardsAmount += row["in_play"].asInt() != static_cast<int>(InPlay::notInDeck);
    }
    longForm.set("cardsAmount", cardsAmount);

    // A failure inside `readSnapshot` is passed on through `need`, so a bad field in either half
    // leaves no result.
    return fields.checked(PeerSnapshot{
        .table = fields.need(readSnapshot(longForm), {}),
        .writer = writer,
        .gameStarted = fields.flag("gs"),
        .roundID = fields.integerIfThere("rID"),
        .enableRetakes = json["re"].asBool(),
    });
}

}  // namespace brambek::protocol
