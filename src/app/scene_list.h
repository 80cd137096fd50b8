#pragma once
/// The game's scenes, under the names by which any layer can go to them.

namespace brambek {

struct Game;

void addScenes(Game& game);

}  // namespace brambek
