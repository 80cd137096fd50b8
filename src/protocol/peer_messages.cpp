/*
 * Turns the messages of a table without a server into envelopes and back. Writing picks a
 * `valueOf` overload by the message's type, while a `TableMessage` takes the shared route through
 * `toEnvelope`. Reading goes by the envelope's action, and ids without a case here fall through to
 * `readTableMessage`. One `TableFields` gathers the faults of a whole read, so a caller gets a
 * complete message or nothing.
 */
#include "protocol/peer_messages.h"

#include "protocol/table_fields.h"

namespace brambek::protocol {
namespace {

template <class Message>
requires std::is_empty_v<Message> Json valueOf(const Message&) {
    return {};
}

Json valueOf(const SetTrump& choice) {
    return number(choice.suite);
}
Json valueOf(const PeerCard& play) {
    return Json::object({{"cID", play.cID.id()}, {"tID", play.stamp.tID}, {"rID", play.stamp.rID}});
}
Json valueOf(const PeerOffer& offer) {
    return Json::object({{"uID", offer.uID}});
}
// The table form wants an acting seat, so `p2` fills it and `pID` is erased again; what remains is
// p1, c1, p2 and c2, with no stamp.
Json valueOf(const ExchangeCards& exchange) {
    Json json = toEnvelope(TableAction{exchange.p2, exchange, {}}).value;
    json.erase("pID");
    return json;
}
Json valueOf(const Heartbeat& beat) {
    Json json = Json::object({{"tID", beat.stamp.tID}, {"rID", beat.stamp.rID}});
    // Left out when nobody asked; `seatOrNone` reads the absent key back as none.
    if (beat.gID != GlobalSeat::none) json.set("gID", number(beat.gID));
    return json;
}
Json valueOf(const SendMeTurnID& request) {
    return Json::object({{"gID", number(request.gID)}});
}
Json valueOf(const PeerVars& vars) {
    return Json::object({{"fPM", number(vars.fPM)}, {"wPIMTG", number(vars.wPIMTG)}, {"rnd", vars.rnd}});
}
Json valueOf(const PeerSyncInfo& info) {
    return toJson(info.snapshot);
}

PeerMessage readValue(const Envelope& envelope, TableFields& fields) {
    const Json& value = envelope.value;
    switch (envelope.action) {
        case SetTrump::id:
            // The value is the bare suit number, not an object with a `suite` key as in the shared
            // form.
            return SetTrump{rules::plainSuit(fields.need(value.asInt(1, number(rules::Suit::spades)), 1))};
        case PeerCard::id: return PeerCard{fields.card("cID"), {fields.integer("tID"), fields.integer("rID")}};
        case PeerOffer::id: return PeerOffer{fields.user("uID")};
        case ExchangeCards::id:
            return ExchangeCards{fields.seat("p1"), fields.card("c1"), fields.seat("p2"), fields.card("c2")};
        case PlayerWontExchange::id: return PlayerWontExchange{};
        case Heartbeat::id: return Heartbeat{{fields.integer("tID"), fields.integer("rID")}, fields.seatOrNone("gID")};
        case SendMeTurnID::id: return SendMeTurnID{fields.seatOrNone("gID")};
        case PeerVars::id: return PeerVars{fields.seat("fPM"), fields.seat("wPIMTG"), fields.integer("rnd", 1)};
        case PeerSync::id: return PeerSync{};
        case PeerSyncInfo::id: return PeerSyncInfo{fields.need(readPeerSnapshot(value), {})};
        // The value is not read, so points that a peer sends go no further than this.
        case GameEnded::id: return TableMessage{};
        // The shared reader keeps its own record of faults; `need` carries its failure over into
        // this one.
        default: return fields.need(readTableMessage(envelope), {});
    }
}

}  // namespace

Envelope toPeerEnvelope(const PeerMessage& message) {
    return std::visit(Overloaded{
                          [](const TableMessage& shared) { return toEnvelope(shared); },
                          [](const auto& own) { return Envelope{.action = own.id, .value = valueOf(own)}; },
                      },
                      message);
}

std::optional<PeerMessage> readPeerMessage(const Envelope& envelope) {
    TableFields fields(envelope.value);
    // The argument is evaluated before `checked` looks at the faults, so all reads have been
    // counted by then.
    return fields.checked(readValue(envelope, fields));
}

}  // namespace brambek::protocol
