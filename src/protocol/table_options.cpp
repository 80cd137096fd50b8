/*
 * Carries the options of an online table between the typed `TableOptions`, the form that creates a
 * table, and the JSON record of the lobby list. The numeric options stand in one list, which
 * `forEachNumber` walks for both readers and both writers, so a key changed there changes in both
 * directions. The writers first reduce the options with `asPlayed`; `readCreateGame` and
 * `readTableRecord` parse first, then test with `isInRange`, and return nothing when either step
 * fails. The lobby filter has a reader and writer of its own, and `admits` matches it against a
 * table.
 */
#include "protocol/table_options.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "base/form.h"
#include "protocol/player_entry.h"

namespace brambek::protocol {
namespace {

/// The two names of an option.
struct Key {
    std::string_view inRecord;
    std::string_view inForm;
};

/// The options that travel as one number each.
void forEachNumber(auto& options, auto visit) {
    // The visitor receives each field by reference in its own type: bool, int or std::int64_t.
    // `options` is const when a writer walks the list and mutable when `readNumbers` fills it.
    visit(Key{"b", "bet"}, options.bet);
    visit(Key{"c", "cards"}, options.cards);
    visit(Key{"fc", "fcard"}, options.firstTurn);
    visit(Key{"pt", "trump"}, options.permanentTrump);
    visit(Key{"pnts", "points"}, options.pointsToWin);
    visit(Key{"ch", "chat"}, options.disableChat);
    visit(Key{"hs", "hide_score"}, options.hideScore);
    visit(Key{"sd", "deck_sort"}, options.deckSortType);
    visit(Key{"lu", "lucy"}, options.lucySetting);
    visit(Key{"om", "old_mode"}, options.oldMode);
    visit(Key{"hrm", "hide_cards"}, options.hideRemainingCards);
    visit(Key{"rs", "random_seating"}, options.randomSeating);
    visit(Key{"vf", "face"}, options.face);
    visit(Key{"vc", "card"}, options.card);
    visit(Key{"vb", "board"}, options.board);
}

bool isPin(std::string_view text) {
    return !text.empty() && text.size() <= 4 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool isInRange(const TableOptions& o) {
    // The suit and the sort type have no lower bound here because `readNumbers` asks for numbers
    // from 0 up. An empty `pass` is accepted as a public table, although `isPin` refuses it.
    return o.bet <= highestBet && (o.cards == 24 || o.cards == 32) && (o.firstTurn == 1 || o.firstTurn == 2) &&
           o.permanentTrump <= 4 && (o.pointsToWin == 6 || o.pointsToWin == 8 || o.pointsToWin == 12) &&
           o.deckSortType <= 2 && o.lucySetting >= 1 && o.lucySetting <= 3 && (o.pass.empty() || isPin(o.pass));
}

/// Overwrites the numbers that `fields` holds under the names of `naming`. False when one does not fit its type.
bool readNumbers(const Json& fields, std::string_view Key::*naming, TableOptions& options) {
    bool sound = true;
    // These two are switched off before reading because `createGameValues` leaves them out when
    // they are off. Without the reset, `optionsOver` would carry the previous table's trump or
    // random seating into a record that does not mention them.
    options.permanentTrump = 0;
    options.randomSeating = false;
    forEachNumber(options, [&]<class Number>(Key key, Number& option) {
        if (!fields.has(key.*naming)) return;
        // The field's own type sets the upper limit, so a flag takes 0 or 1. A number that does
        // not fit leaves its option as it was and turns the result false, but the remaining
        // options are still read.
        const auto number = fields[key.*naming].asInt64(0, std::numeric_limits<Number>::max());
        if (number) option = static_cast<Number>(*number);
        sound = sound && number;
    });
    // The flag has no key of its own and follows from the suit.
    options.permanentTrumpActive = options.permanentTrump != 0;
    return sound;
}

bool readRecordOptions(const Json& record, TableOptions& options) {
    if (const auto digits = record["rty"].asText()) options.retakes = readRetakes(*digits);
    const bool isPrivate = record["pg"].asInt() == 1;
    // The PIN is replaced even when the record is silent, unlike the re-deal rules above, so a PIN
    // from earlier options does not linger on a public table.
    options.pass = isPrivate ? record["pgp"].asText().value_or("") : "";
    // `readNumbers` comes first so that the numbers are stored whatever the privacy test says.
    // That test fails a record whose `pg` is 1 but whose `pgp` is empty.
    return readNumbers(record, &Key::inRecord, options) && options.isPrivate() == isPrivate;
}

// Gives a form the same shape as a lobby record, so that `readNumbers` can serve both.
Json fieldsOf(const Form& form) {
    Json fields = Json::object();
    for (const FormField& field : form.fields()) fields.set(field.name, field.value);
    return fields;
}

}  // namespace

std::string retakeDigits(const Retakes& retakes) {
    std::string digits;
    for (const bool on : retakes) digits += on ? '1' : '0';
    return digits;
}

Retakes readRetakes(std::string_view digits) {
    Retakes retakes{};
    if (digits.size() < retakes.size()) return retakes;
    // Characters after the fifth are ignored, and anything but '1' means off: "01000" switches on
    // rule 2 alone.
    for (std::size_t rule = 0; rule < retakes.size(); ++rule) retakes[rule] = digits[rule] == '1';
    return retakes;
}

TableOptions TableOptions::asPlayed() const {
    TableOptions played = *this;
    // A remembered suit 3 that is not active becomes 0. The flag is then derived from the result,
    // so an active suit of 0 also ends up inactive.
    played.permanentTrump = trump();
    played.permanentTrumpActive = played.permanentTrump != 0;
    played.oldMode = oldMode && isPrivate();
    played.hideRemainingCards = hideRemainingCards && isPrivate();
    return played;
}

Values createGameValues(const TableOptions& options) {
    constexpr std::array<std::string_view, 4> omittedWhenOff{"trump", "old_mode", "hide_cards", "random_seating"};
    const TableOptions played = options.asPlayed();
    Values values{{"retake", retakeDigits(played.retakes)}};
    if (played.isPrivate()) values.emplace_back("private", played.pass);
    forEachNumber(played, [&](Key key, std::int64_t option) {
        // Only the four listed options vanish at 0; the others, such as `chat`, are sent as 0.
        if (option != 0 || !std::ranges::count(omittedWhenOff, key.inForm)) values.emplace_back(key.inForm, option);
    });
    return values;
}

std::optional<TableOptions> readCreateGame(const Form& form) {
    TableOptions options{.pass = form.get("private").value_or(""),
                         .retakes = readRetakes(form.get("retake").value_or(""))};
    if (!readNumbers(fieldsOf(form), &Key::inForm, options) || !isInRange(options)) return std::nullopt;
    return options.asPlayed();
}

TableOptions TableRecord::optionsOver(TableOptions previous) const {
    if (source.isNull()) return options;
    // The result can be ignored for a record from `readTableRecord`, which has already refused a
    // source that fails this same reading.
    readRecordOptions(source, previous);
    return previous;
}

Json toJson(const TableRecord& record) {
    const TableOptions played = record.options.asPlayed();
    Json json = Json::object({
        {"id", record.id},
        {"pre", record.premium ? 1 : 0},
        {"pret", record.premiumType},
        {"gs", record.hostScore},
        {"p1n", record.hostName},
        {"color", record.hostColor},
        {"pg", played.isPrivate() ? 1 : 0},
        {"pgp", played.pass},
        {"re", played.retakes == Retakes{} ? 0 : 1},
        {"rty", retakeDigits(played.retakes)},
    });
    // Zeros are written too, unlike in `createGameValues`, so a reader's earlier options do not
    // show through.
    forEachNumber(played, [&](Key key, std::int64_t option) { json.set(key.inRecord, option); });
    return json;
}

std::optional<TableRecord> readTableRecord(const Json& json) {
    TableRecord record{
        .id = json["id"].asText().value_or(""),
        .premium = json["pre"].asInt() == 1,
        .premiumType = std::clamp(json["pret"].asInt().value_or(0), 0, highestPremiumType),
        .hostScore = json["gs"].asInt64().value_or(0),
        .hostName = json["p1n"].asText().value_or(""),
        .hostColor = json["color"].asText().value_or(""),
        .source = json,
    };
    // The options are read over the defaults and tested afterwards, so the range test covers the
    // final values. A premium type out of range is clamped above instead of refusing the record.
    if (!isTableID(record.id) || !readRecordOptions(json, record.options) || !isInRange(record.options)) {
        return std::nullopt;
    }
    return record;
}

bool LobbyFilter::admits(const TableOptions& table) const {
    if (table.isPrivate() != isPrivate) return false;
    // A pair restricts only when its flags differ. With `card24` off and `card32` on, a table of
    // 32 cards gives false == false and passes, while one of 24 fails.
    return (isPrivate || (table.bet >= betMin && table.bet <= betMax)) &&
           (card24 == card32 || card24 == (table.cards == 24)) &&
           (firstTurnJack == firstTurnAce || firstTurnJack == (table.firstTurn == 1)) &&
           (!permanentTrumpActive || permanentTrump == 0 || permanentTrump == table.trump()) &&
           (gamePointsToWin == 0 || gamePointsToWin == table.pointsToWin);
}

Values getLobbyValues(const LobbyFilter& filter) {
    Values values{{"min", filter.betMin}, {"max", filter.betMax}};
    // A pair with equal flags is not sent at all, as it restricts nothing.
    if (filter.card24 != filter.card32) values.emplace_back("cards", filter.card24 ? 24 : 32);
    if (filter.firstTurnJack != filter.firstTurnAce) values.emplace_back("fcard", filter.firstTurnJack ? 1 : 2);
    if (filter.permanentTrumpActive && filter.permanentTrump != 0) values.emplace_back("trump", filter.permanentTrump);
    if (filter.isPrivate) values.emplace_back("private", 1);
    if (filter.gamePointsToWin != 0) values.emplace_back("points", filter.gamePointsToWin);
    return values;
}

LobbyFilter readGetLobby(const Form& form) {
    const Json fields = fieldsOf(form);
    // A missing `cards` differs from both 32 and 24, which leaves both flags on; 24 leaves only
    // `card24` on. A filter with both flags off therefore comes back with both on, which admits
    // the same tables.
    return {
        .betMin = fields["min"].asInt64().value_or(0),
        .betMax = fields["max"].asInt64().value_or(highestBet),
        .card24 = fields["cards"].asInt() != 32,
        .card32 = fields["cards"].asInt() != 24,
        .firstTurnJack = fields["fcard"].asInt() != 2,
        .firstTurnAce = fields["fcard"].asInt() != 1,
        .permanentTrumpActive = fields.has("trump"),
        .permanentTrump = fields["trump"].asInt().value_or(0),
        .gamePointsToWin = fields["points"].asInt().value_or(0),
        .isPrivate = fields["private"].asInt() == 1,
    };
}

}  // namespace brambek::protocol
