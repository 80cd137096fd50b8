#pragma once
/// The messages that have a shape of their own at a table without a server. None of them names the seat that acts.

#include "protocol/table_messages.h"

namespace brambek::protocol {

/// Its stamp counts the deal's cards and the deals, void ones too.
struct PeerCard {
    static constexpr auto id = MessageID::put_card_on_table;
    rules::Card cID;
    Stamp stamp;
};
struct PeerOffer {
    static constexpr auto id = MessageID::want_my_last_trump;
    /// The partner, who is offered the trump.
    UserID uID = 0;
};
/// How far the sender has got.
struct Heartbeat {
    static constexpr auto id = MessageID::your_turn_id;
    Stamp stamp;
    /// The seat that has asked for it, if one has.
    GlobalSeat gID = GlobalSeat::none;
};
struct SendMeTurnID {
    static constexpr auto id = MessageID::send_me_turn_id;
    GlobalSeat gID;
};
/// Only the debug panel sends it.
struct PeerVars {
    static constexpr auto id = MessageID::set_vars;
    GlobalSeat fPM;
    GlobalSeat wPIMTG;
    int rnd = 1;
};
struct PeerSync {
    static constexpr auto id = MessageID::sync;
};
struct PeerSyncInfo {
    static constexpr auto id = MessageID::sync_info;
    PeerSnapshot snapshot;
};

/// A `TableMessage` is one that is the same at both kinds of table.
using PeerMessage = std::variant<TableMessage, SetTrump, PeerCard, PeerOffer, ExchangeCards, PlayerWontExchange,
                                 Heartbeat, SendMeTurnID, PeerVars, PeerSync, PeerSyncInfo>;

Envelope toPeerEnvelope(const PeerMessage& message);

/// Nothing when a field is out of range.
std::optional<PeerMessage> readPeerMessage(const Envelope& envelope);

}  // namespace brambek::protocol
