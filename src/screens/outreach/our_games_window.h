#pragma once
/// The publisher's games, as a scrolling grid of icons.

namespace brambek {
struct Game;
}  // namespace brambek

namespace brambek::outreach::ourGames {

void show(Game& game);

}  // namespace brambek::outreach::ourGames
