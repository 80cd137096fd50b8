#pragma once
/// What every start does to the settings, and reads from them.

#include <string_view>

namespace brambek {

class Settings;
struct Player;

/// In one transaction: writes each missing default, and resets the few settings that hold for one run only.
void initDB(Settings& settings, std::string_view country);

void loadPlayer(Player& player, Settings& settings);

}  // namespace brambek
