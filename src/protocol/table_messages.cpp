/*
 * Translates the table's messages to and from envelopes. Writing visits the variant and pairs each
 * message's id with its `valueOf`; an action also gets its seat and, if it has one, its stamp.
 * Reading switches on the id and draws the fields through one `TableFields`, so a single bad field
 * voids the message. An id that is not handled here is no fault and becomes an `OtherMessage`.
 */
#include "protocol/table_messages.h"

#include "protocol/table_fields.h"

#include <map>

namespace brambek::protocol {
namespace {

Json withStamp(Json json, Stamp stamp) {
    return json.set("tID", stamp.tID).set("rID", stamp.rID);
}

template <class Message>
requires std::is_empty_v<Message> Json valueOf(const Message&) {
    return {};
}

Json valueOf(const SetTrump& move) {
    return Json::object({{"suite", number(move.suite)}});
}
Json valueOf(const PutCardOnTable& move) {
    return Json::object({{"cID", move.cID.id()}});
}
Json valueOf(const ExchangeCards& move) {
    return Json::object({{"p1", number(move.p1)}, {"c1", move.c1.id()}, {"p2", number(move.p2)}, {"c2", move.c2.id()}});
}
Json valueOf(const ConfirmReady& message) {
    return Json::object({{"p", number(message.p)}});
}
Json valueOf(const IAmReady& message) {
    return Json::object({{"p", number(message.p)}});
}
Json valueOf(const MyTime& message) {
    return Json::object({{"gID", number(message.gID)}});
}
// A bare number, unlike the other messages that name a seat.
Json valueOf(const MyGlobalIDIs& message) {
    return number(message.seat);
}
/// A sync without a user reads as one whose `uID` is absent, so it is written so.
Json valueOf(const Sync& message) {
    return message.uID != 0 ? Json::object({{"uID", message.uID}}) : Json::object();
}
Json valueOf(const SyncInfo& message) {
    return toJson(message.snapshot);
}
Json valueOf(const GameEnded& message) {
    return Json::arrayOf(message.matchPoints);
}
Json valueOf(const IAmExited& message) {
    return Json::object({{"uID", message.uID}});
}
Json valueOf(const Timeout& message) {
    return Json::object({{"uID", message.uID}});
}

Json valueOf(const YourTurnID& message) {
    return withStamp(Json::object({{"wPIMT", number(message.wPIMT)}, {"tL", message.tL}, {"tLL", message.tLL}}),
                     message.stamp);
}

// The terms and the deal's own values share one flat object, so their keys must not collide.
// `readSetVars` does not look at `totalPlayers`.
Json valueOf(const SetVars& message) {
    return toJson(message.terms)
        .set("round", message.round)
        .set("whatPlayerIsMakingTurn", number(message.whatPlayerIsMakingTurn))
        .set("suite", number(message.suite))
        .set("firstTurnRequiredCardID", idOrZero(message.firstTurnRequiredCardID))
        .set("defaultTurnTime", message.defaultTurnTime)
        .set("totalPlayers", playersPerTable);
}

Json valueOf(const GetDeck& message) {
    Json list = Json::array();
    // Lists the cards from the last position to the first. With `firstSort` 1 and 24 cards, the
    // first entry has `s` 24 and the last has `s` 1. Counting from the size down to 1 keeps the
    // unsigned index from wrapping below zero.
    for (std::size_t position = message.order.size(); position > 0; --position) {
        list.push(Json::object({{"s", message.firstSort + position - 1}, {"i", message.order[position - 1].id()}}));
    }
    return list;
}

template <class Message>
Envelope envelopeOf(const Message& message) {
    return {.action = Message::id, .value = valueOf(message)};
}

// The seat and the stamp are added beside the move's own fields, so no move may use `pID`, `tID`
// or `rID` for itself.
Envelope envelopeOf(const TableAction& action) {
    Envelope envelope = std::visit([](const auto& move) { return envelopeOf(move); }, action.move);
    envelope.value.set("pID", number(action.pID));
    if (action.stamp) envelope.value = withStamp(std::move(envelope.value), *action.stamp);
    return envelope;
}

Stamp readStamp(TableFields& fields) {
    return {fields.integer("tID"), fields.integer("rID")};
}

TableAction readAction(Move move, const Json& value, TableFields& fields) {
    // A played card must carry a stamp, so a missing one is a fault. For the other moves `tID`
    // decides: without it the action has no stamp, and an `rID` alone is ignored.
    const bool stamped = value.has("tID") || std::holds_alternative<PutCardOnTable>(move);
    return {fields.seat("pID"), move, stamped ? std::optional(readStamp(fields)) : std::nullopt};
}

SetVars readSetVars(TableFields& fields) {
    return {.terms = fields.terms(),
            .round = fields.integer("round", 1),
            .whatPlayerIsMakingTurn = fields.seat("whatPlayerIsMakingTurn"),
            .suite = fields.suitOrNone("suite"),
            .firstTurnRequiredCardID = fields.cardOrNone("firstTurnRequiredCardID"),
            .defaultTurnTime = fields.integer("defaultTurnTime")};
}

// Accepts the cards in whatever order they are listed and sorts them by `s`. Only the order of the
// positions counts, not their values: 10, 20, 30 reads like 1, 2, 3. The original `firstSort` is
// not kept.
std::optional<GetDeck> readDeck(const Json& list) {
    std::map<int, rules::Card> byPosition;
    for (const Json& item : list) {
        TableFields fields(item);
        const auto entry = fields.checked(std::pair(fields.integer("s"), fields.card("i")));
        // Each item has its own `TableFields`, so the first bad one ends the read. A failed insert
        // means that a position came twice.
        if (!entry || !byPosition.insert(*entry).second) return std::nullopt;
    }
    GetDeck deck;
    rules::CardSet cards;
    for (const auto& [position, card] : byPosition) cards |= deck.order.emplace_back(card);
    const bool whole = cards == cardsOf(rules::Deck::cards24) || cards == cardsOf(rules::Deck::cards32);
    // The set alone would hide a repeated card: 25 entries over the 24-card deck still make a
    // whole set, but 25 is not 24.
    return whole && std::ssize(deck.order) == cards.size() ? std::optional(deck) : std::nullopt;
}

GameEnded readGameEnded(const Json& value, TableFields& fields) {
    // Exactly two numbers, in the order of `GlobalPoints`: global seats 1 and 3 first, then 2 and
    // 4.
    fields.require(value.isArray() && value.size() == 2);
    const auto points = [&](std::size_t index) { return fields.need(value[index].asInt(0, TableFields::maxCount), 0); };
    return {{points(0), points(1)}};
}

TableMessage readValue(MessageID id, const Json& value, TableFields& fields) {
    switch (id) {
        case SetTrump::id: return readAction(SetTrump{fields.suit("suite")}, value, fields);
        case PutCardOnTable::id: return readAction(PutCardOnTable{fields.card("cID")}, value, fields);
        case WantMyLastTrump::id: return readAction(WantMyLastTrump{}, value, fields);
        case PlayerWontExchange::id: return readAction(PlayerWontExchange{}, value, fields);
        case ExchangeCards::id:
            return readAction(ExchangeCards{fields.seat("p1"), fields.card("c1"), fields.seat("p2"), fields.card("c2")},
                              value, fields);
        case ConfirmReady::id: return ConfirmReady{fields.seat("p")};
        case IAmReady::id: return IAmReady{fields.seat("p")};
        case GameStarted::id: return GameStarted{};
        case GameFailedToStart::id: return GameFailedToStart{};
        case SetVars::id: return readSetVars(fields);
        // A value that is no list makes this some other message, not a faulty one; a list that is
        // no whole deck is a fault.
        case GetDeck::id: return value.isArray() ? TableMessage(fields.need(readDeck(value), {})) : OtherMessage{};
        case StartNewGame::id: return StartNewGame{};
        case YourTurnID::id:
            // `tL` may be negative, `tLL` may not.
            return YourTurnID{readStamp(fields), fields.seat("wPIMT"), fields.integer("tL", -TableFields::maxCount),
                              fields.integer("tLL")};
        // Without a `gID` it counts as another message instead of a fault.
        case MyTime::id: return value.has("gID") ? TableMessage(MyTime{fields.seat("gID")}) : OtherMessage{};
        case MyGlobalIDIs::id:
            return MyGlobalIDIs{static_cast<GlobalSeat>(fields.need(value.asInt(1, rules::seatCount), 1))};
        // An absent `uID` gives 0, for no user. A written 0 is a fault, since user ids start at 1,
        // which is why `valueOf` leaves it out.
        case Sync::id: return Sync{value.has("uID") ? fields.user("uID") : 0};
        case SyncInfo::id: return SyncInfo{fields.need(readTableSnapshot(value), {})};
        case Suspended::id: return Suspended{};
        case Resumed::id: return Resumed{};
        case GameEnded::id: return readGameEnded(value, fields);
        case IAmExited::id: return IAmExited{fields.user("uID")};
        case Timeout::id: return Timeout{fields.user("uID")};
        default: return OtherMessage{};
    }
}

}  // namespace

Envelope toEnvelope(const TableMessage& message) {
    // For an action, overload resolution prefers the `TableAction` version of `envelopeOf` to the
    // template, so the id comes from the move inside.
    return std::visit([](const auto& each) { return envelopeOf(each); }, message);
}

std::optional<TableMessage> readTableMessage(const Envelope& envelope) {
    TableFields fields(envelope.value);
    // Nothing means that a known message had a bad field; an unknown id still gives a message.
    // `readValue` runs before `checked` does, so its faults are all in.
    return fields.checked(readValue(envelope.action, envelope.value, fields));
}

}  // namespace brambek::protocol
