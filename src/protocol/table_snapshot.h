#pragma once
/// The whole state of a match, as the table server or another player tells it.

#include "protocol/player_entry.h"
#include "protocol/seating.h"
#include "protocol/table_options.h"
#include "rules/card_table.h"
#include "rules/options.h"

namespace brambek::protocol {

/// The phase of a deal; the enumerators are spelled as they are sent.
enum class GameStatus : std::uint8_t {
    waiting_for_players,
    draw,
    set_suite,
    check_for_last_trump,
    ask_player_to_exchange,
    player_decides_about_offer,
    turns,
    results,
    waiting_for_deck,
};

std::string_view nameOf(GameStatus status);

/// What stays the same all through a match. Every deal's variables and every snapshot repeat it.
struct TableTerms {
    rules::Deck cardsAmount = rules::Deck::cards32;
    rules::Suit permaSuite = rules::Suit::none;
    rules::RetakeRules retakes;
    rules::LucySetting lucySetting = rules::LucySetting::twelveInFirstDeal;
    int pointsToWin = 12;
    std::int64_t bet = lowestBet;
    bool hideScore = false;
    PerGlobalSeat<PlayerEntry> playersList;

    /// `none` for a user who does not sit at the table.
    GlobalSeat seatOf(UserID user) const;

    bool operator==(const TableTerms&) const = default;
};

struct SnapshotCard {
    rules::Card card;
    GlobalSeat player = GlobalSeat::none;
    rules::InPlay inPlay = rules::InPlay::inHand;
    std::optional<int> sort;

    bool operator==(const SnapshotCard&) const = default;
};

struct TableSnapshot {
    TableTerms terms;
    bool hideRemainingCards = false;
    bool disableChat = false;

    int round = 1;
    GlobalPoints matchPoints{};
    int eggs = 0;
    int drawTries = 0;
    /// A seat of the team whose kocherga ended the last deal; `none` when that deal was played out.
    GlobalSeat kochergaTeam = GlobalSeat::none;

    GameStatus gameStatus = GameStatus::waiting_for_players;
    /// During an exchange: the holder of the last trump, and that seat's team (1 is global seats 1 and 3; else 0).
    GlobalSeat gameStatusGlobalPlayerID = GlobalSeat::none;
    int exchangeTeam = 0;
    int turnID = 0;
    GlobalSeat firstPlayerMove = GlobalSeat::one;
    GlobalSeat whatPlayerIsMakingTurn = GlobalSeat::one;
    rules::Suit suite = rules::Suit::none;
    int turnStep = 1;
    rules::Suit turnSuite = rules::Suit::none;
    int turnValue = 0;
    std::optional<rules::Card> firstTurnRequiredCardID;
    PerGlobalSeat<int> playerTimers;
    /// Every card of the deck once, and the spare ones.
    std::vector<SnapshotCard> cards;

    bool operator==(const TableSnapshot&) const = default;
};

/// A player's answer to a request for a snapshot, which has short keys and is written from that player's chair.
/// Nobody may be to move in it.
struct PeerSnapshot {
    TableSnapshot table;
    GlobalSeat writer = GlobalSeat::one;
    bool gameStarted = false;
    /// Only a table without a server sends these two: its count of deals, and whether re-deals are on.
    std::optional<int> roundID;
    std::optional<bool> enableRetakes;

    bool operator==(const PeerSnapshot&) const = default;
};

Json toJson(const TableSnapshot& snapshot);
Json toJson(const PeerSnapshot& snapshot);

// Nothing when a field is out of range or the cards are not one whole deck.
std::optional<TableSnapshot> readTableSnapshot(const Json& json);
std::optional<PeerSnapshot> readPeerSnapshot(const Json& json);

}  // namespace brambek::protocol
