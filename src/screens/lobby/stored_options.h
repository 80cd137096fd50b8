/// The lobby's filter and the options of the next table, as the settings hold them.
#pragma once

#include <string_view>

#include "protocol/table_options.h"

namespace brambek {
class Settings;
}

namespace brambek::lobby {

namespace filterKey {
inline constexpr std::string_view betMin = "onlineFilterBetMin";
inline constexpr std::string_view betMax = "onlineFilterBetMax";
inline constexpr std::string_view card24 = "onlineFilterCard24";
inline constexpr std::string_view card32 = "onlineFilterCard32";
inline constexpr std::string_view firstTurnJack = "onlineFilterFirstTurnJack";
inline constexpr std::string_view firstTurnAce = "onlineFilterFirstTurnAce";
inline constexpr std::string_view permanentTrumpActive = "onlineFilterPermanentTrumpActive";
inline constexpr std::string_view permanentTrump = "onlineFilterPermanentTrump";
inline constexpr std::string_view pointsToWin = "onlineFilterGamePointsToWin";
}  // namespace filterKey

namespace createKey {
inline constexpr std::string_view bet = "onlineCreateGameBet";
inline constexpr std::string_view cards = "onlineCreateGameCards";
inline constexpr std::string_view firstTurn = "onlineCreateGameFirstTurn";
inline constexpr std::string_view permanentTrumpActive = "onlineCreateGamePermanentTrumpActive";
inline constexpr std::string_view permanentTrump = "onlineCreateGamePermanentTrump";
inline constexpr std::string_view pointsToWin = "onlineCreateGamePointsToWin";
}  // namespace createKey

protocol::LobbyFilter storedFilter(const Settings& settings);
void storeFilter(Settings& settings, const protocol::LobbyFilter& filter);

/// Without a PIN, which is never stored. A value that no table can have gives way to one that it can.
protocol::TableOptions storedTableOptions(const Settings& settings);

/// The options as a visit to the lobby begins with them: the designs and the finer rules of the last table stay.
protocol::TableOptions withBasicsReset(protocol::TableOptions options);

}  // namespace brambek::lobby
