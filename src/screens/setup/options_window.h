/// The windows of further options for a match. Each tap is stored at once, in the setting that the row names.
#pragma once

namespace brambek {
class Dialog;
struct Game;
}  // namespace brambek

namespace brambek::setup {

/// The rules and the display of the offline tables.
Dialog& startGameAdditionalOptions(Game& game);

/// The `onlineCreateGame…` settings of a table that the player is about to create.
Dialog& showAdditionalOptions(Game& game);

}  // namespace brambek::setup
