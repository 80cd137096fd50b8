#pragma once
/// The options of an online table, and the forms in which they travel: to `createGame`, and back in the lobby list.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "protocol/action.h"

namespace brambek::protocol {

inline constexpr std::int64_t lowestBet = 500;
inline constexpr std::int64_t highestBet = 10'000'000'000;

/// Which of the five re-deal rules are on, rule 1 first.
using Retakes = std::array<bool, 5>;

/// Five digits, such as "01000".
std::string retakeDigits(const Retakes& retakes);
/// A text of fewer than five characters switches every rule off.
Retakes readRetakes(std::string_view digits);

/// What a host chooses, and what everyone at the table then plays by.
struct TableOptions {
    std::int64_t bet = lowestBet;
    int cards = 32;     ///< 24 or 32.
    int firstTurn = 1;  ///< Who leads the match: 1 the holder of the jack of clubs, 2 of the ace of diamonds.
    bool permanentTrumpActive = false;
    int permanentTrump = 0;  ///< 1 diamonds, 2 hearts, 3 clubs, 4 spades. It is remembered while it is not active.
    int pointsToWin = 12;    ///< 6, 8 or 12.
    std::string pass{};      ///< The PIN of a private table, 1 to 4 digits.
    bool disableChat = false;
    bool hideScore = false;
    int deckSortType = 1;  ///< 0 to 2.
    int lucySetting = 1;   ///< The award for a deal without a trick: 1 is 12 at first and then 6, 2 is 6, 3 is 12.
    bool oldMode = false;
    bool hideRemainingCards = false;
    bool randomSeating = false;
    Retakes retakes{};
    int face = 1;  ///< The ids of the three visuals.
    int card = 1;
    int board = 1;

    bool isPrivate() const { return !pass.empty(); }
    /// The suit that is trump for the whole match, or 0.
    int trump() const { return permanentTrumpActive ? permanentTrump : 0; }
    /// Without the choices that have no effect: a suit that is not active, and private options on a public table.
    TableOptions asPlayed() const;

    bool operator==(const TableOptions&) const = default;
};

Values createGameValues(const TableOptions& options);
/// The server's side. Nothing when an option is out of range.
std::optional<TableOptions> readCreateGame(const Form& form);

/// A waiting table in the lobby list.
struct TableRecord {
    TableID id;
    bool premium = false;  ///< Such tables stand at the top.
    int premiumType = 0;   ///< The host's, as are the next three.
    std::int64_t hostScore = 0;
    std::string hostName{};
    std::string hostColor{};
    /// An option that the record leaves out has its default here.
    TableOptions options{};
    /// The record as it came, which tells what it left out.
    Json source{};

    /// What a joiner plays by: the record's options, and those of `previous` where the record is silent.
    TableOptions optionsOver(TableOptions previous) const;
};

Json toJson(const TableRecord& record);
/// Nothing when the id or an option is out of range.
std::optional<TableRecord> readTableRecord(const Json& json);

/// Which tables to list. Both or neither of a pair, and a suit or points of 0, restrict nothing.
struct LobbyFilter {
    std::int64_t betMin = lowestBet;
    std::int64_t betMax = 5'000'000;
    bool card24 = true;
    bool card32 = true;
    bool firstTurnJack = true;
    bool firstTurnAce = true;
    bool permanentTrumpActive = false;
    int permanentTrump = 0;
    int gamePointsToWin = 0;
    bool isPrivate = false;

    /// The private tab has no filter of its own, so the bet range that it sends does not count.
    bool admits(const TableOptions& table) const;

    bool operator==(const LobbyFilter&) const = default;
};

Values getLobbyValues(const LobbyFilter& filter);
LobbyFilter readGetLobby(const Form& form);

}  // namespace brambek::protocol
