/*
 * Writes the options of a match and the events of its deals into the record under fixed keys.
 * `shuffled` starts the lists of a deal afresh, and the later calls append to them, so they must
 * come in the order of play. Every write passes through `set` or `append`, which do nothing
 * without a record.
 */
#include "screens/table/local/deal_log.h"

#include <fmt/format.h>

#include "base/error_log_vars.h"
#include "screens/table/view/inspection.h"

namespace brambek::table {
namespace {

constexpr std::string_view turnSequence = "cardsTurnSequence";

std::string dealtKey(Seat seat) {
    return fmt::format("simpleDrawPlayer{}", number(seat));
}

}  // namespace

void DealLog::matchStarted(const rules::Options& options) {
    set("pointsGoToWinners", options.pointsGoToWinners ? 1 : 0);
    set("cardsAmount", cardCount(options.cardsAmount));
    set("firstTurnCard", static_cast<int>(options.firstTurnCard));
    set("permaSuite", number(options.permaSuite));
    set("gameType", "new");
}

void DealLog::shuffled(const rules::TableState& state, const CardList& order) {
    Json ids = Json::array();
    for (const Card card : order) ids.push(card.id());
    set("cardsSingleStartSort", std::move(ids));
    set(turnSequence, Json::array());
    // Each seat has a list of its own, so the dealt hands can be told apart.
    for (const Seat seat : allSeats) set(dealtKey(seat), Json::array());
    set("round", state.round);
    set("firstPlayerMove", number(state.firstPlayerMove));
}

void DealLog::dealt(Card card, Seat seat) {
    append(dealtKey(seat), card.id());
}

void DealLog::trumpSet(Suit trump) {
    append(turnSequence, fmt::format("set suite | {}", number(trump)));
}

// The question serves both as a key and as text in the sequence, where a yes reads "giveLastSuite
// | 1".
void DealLog::answered(std::string_view question, bool yes) {
    const int answer = yes ? 1 : 0;
    set(question, answer);
    append(turnSequence, fmt::format("{} | {}", question, answer));
}

void DealLog::gaveForLastTrump(Card card) {
    set("lastSuitePCToPlayerExchange", card.id());
    append(turnSequence, fmt::format("lastSuitePCToPlayerExchange {}", card.id()));
}

// A played card goes in as its bare id, while the other events in the sequence are strings.
void DealLog::played(Card card) {
    append(turnSequence, card.id());
}

void DealLog::keepCards(const rules::CardTable& cards) {
    // Spares the conversion of all the rows when there is nowhere to put them.
    if (!record_) return;
    Json rows = Json::array();
    for (const rules::CardRow& row : cards.rows()) rows.push(toJson(row));
    set("cardsInGame", std::move(rows));
}

// Marks where one trick ends in the run of card ids.
void DealLog::trickCollected() {
    append(turnSequence, "new turn");
}

void DealLog::set(std::string_view key, Json value) {
    if (record_) record_->set(key, std::move(value));
}

void DealLog::append(std::string_view key, Json entry) {
    if (record_) record_->append(key, std::move(entry));
}

}  // namespace brambek::table
