#pragma once
/// The messages of a table channel as typed values; docs/table-protocol.md tells how they follow each other.

#include "protocol/envelope.h"
#include "protocol/table_snapshot.h"

#include <variant>

namespace brambek::protocol {

// What a player can do.

struct SetTrump {
    static constexpr auto id = MessageID::set_trump;
    rules::Suit suite;
};
struct PutCardOnTable {
    static constexpr auto id = MessageID::put_card_on_table;
    rules::Card cID;
};
struct WantMyLastTrump {
    static constexpr auto id = MessageID::want_my_last_trump;
};
/// The partner's answer: the holder `p1` receives `c1`, and the partner `p2` the last trump `c2`.
struct ExchangeCards {
    static constexpr auto id = MessageID::exchange_cards;
    GlobalSeat p1;
    rules::Card c1;
    GlobalSeat p2;
    rules::Card c2;
};
struct PlayerWontExchange {
    static constexpr auto id = MessageID::player_wont_exchange;
};

using Move = std::variant<SetTrump, PutCardOnTable, WantMyLastTrump, ExchangeCards, PlayerWontExchange>;

/// An action's place in the match: its number within the deal, from 1, and the deal's round.
struct Stamp {
    int tID = 0;
    int rID = 0;

    bool operator==(const Stamp&) const = default;
};

struct TableAction {
    GlobalSeat pID;
    Move move;
    /// The table server stamps every action that it hands on; a player stamps only a card.
    std::optional<Stamp> stamp;
};

// The start.

struct ConfirmReady {
    static constexpr auto id = MessageID::confirm_ready;
    GlobalSeat p;
};
struct IAmReady {
    static constexpr auto id = MessageID::iamready;
    GlobalSeat p;
};
struct GameStarted {
    static constexpr auto id = MessageID::game_started;
};
struct GameFailedToStart {
    static constexpr auto id = MessageID::game_failed_to_start;
};

// A deal.

struct SetVars {
    static constexpr auto id = MessageID::set_vars;
    TableTerms terms;
    int round = 1;
    /// The seat that is dealt first. In the first deal it need not be the one that leads.
    GlobalSeat whatPlayerIsMakingTurn = GlobalSeat::one;
    rules::Suit suite = rules::Suit::none;
    std::optional<rules::Card> firstTurnRequiredCardID;
    int defaultTurnTime = 0;
};
struct GetDeck {
    static constexpr auto id = MessageID::get_deck;
    /// One whole deck, in the order in which it is dealt.
    rules::CardList order;
    /// The position of the first of them.
    int firstSort = 1;
};
struct StartNewGame {
    static constexpr auto id = MessageID::start_new_game;
};
struct YourTurnID {
    static constexpr auto id = MessageID::your_turn_id;
    /// The last action that the server has taken.
    Stamp stamp;
    GlobalSeat wPIMT;
    /// Seconds left, and seconds allowed.
    int tL = 0;
    int tLL = 0;
};
struct MyTime {
    static constexpr auto id = MessageID::my_time;
    GlobalSeat gID;
};
struct MyGlobalIDIs {
    static constexpr auto id = MessageID::my_global_id_is;
    GlobalSeat seat;
};

// Catching up.

struct Sync {
    static constexpr auto id = MessageID::sync;
    UserID uID = 0;
};
struct SyncInfo {
    static constexpr auto id = MessageID::sync_info;
    TableSnapshot snapshot;
};
struct Suspended {
    static constexpr auto id = MessageID::suspended;
};
struct Resumed {
    static constexpr auto id = MessageID::resumed;
};

// The end.

struct GameEnded {
    static constexpr auto id = MessageID::game_ended;
    GlobalPoints matchPoints{};
};
struct IAmExited {
    static constexpr auto id = MessageID::iam_exited;
    UserID uID = 0;
};
struct Timeout {
    static constexpr auto id = MessageID::timeout;
    UserID uID = 0;
};

/// Anything that does not concern the match: chat, pings, the waiting room's ids, and ids that nobody sends.
struct OtherMessage {
    static constexpr auto id = MessageID::unknown;
};

using TableMessage = std::variant<OtherMessage, TableAction, ConfirmReady, IAmReady, GameStarted, GameFailedToStart,
                                  SetVars, GetDeck, StartNewGame, YourTurnID, MyTime, MyGlobalIDIs, Sync, SyncInfo,
                                  Suspended, Resumed, GameEnded, IAmExited, Timeout>;

/// An envelope with the id and the value filled in.
Envelope toEnvelope(const TableMessage& message);

/// Nothing when a seat, suit, card id or list length is out of range: the reader should then ask for a snapshot.
std::optional<TableMessage> readTableMessage(const Envelope& envelope);

/// Joins lambdas into one visitor for these variants.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace brambek::protocol
