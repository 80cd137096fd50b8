/*
 * Fills the stage's scene list with a factory for each name, so that other code can ask for a
 * scene by name without knowing its class.
 */
#include "app/scene_list.h"

#include "engine/stage.h"
#include "screens/friends/friends_scene.h"
#include "screens/lobby/lobby_scene.h"
#include "screens/menu/menu_scene.h"
#include "screens/rewards/level_rewards_scene.h"
#include "screens/shop/shop_scene.h"
#include "screens/table/local/local_table.h"
#include "screens/table/online/online_table.h"
#include "screens/table/peer/peer_table.h"
#include "toolkit/game.h"

namespace brambek {
namespace {

/// `add<menu::MenuScene>(game, "menu")`; the scene is constructed from the game and any further arguments.
template <class SomeScene, class... Arguments>
void add(Game& game, std::string name, Arguments... arguments) {
    // The arguments are copied into the factory because they are gone once `add` returns. `game`
    // is captured by reference and must outlive the factory, which makes a new scene at each call.
    game.stage.scenes.add(std::move(name), [=, &game] { return std::make_unique<SomeScene>(game, arguments...); });
}

}  // namespace

void addScenes(Game& game) {
    add<rewards::LevelRewardsScene>(game, "levelrewards");
    add<friends::FriendsScene>(game, "friends");
    add<shop::ShopScene>(game, "shop");
    // One class serves this name and the next; the seating stored in the factory tells them apart.
    add<table::LocalTable>(game, "game", table::Seating::alone);
    add<table::LocalTable>(game, "game2players", table::Seating::hotSeat);
    add<table::OnlineTable>(game, "gamenetwork");
    add<table::PeerTable>(game, "gamenetwork_old");
    add<menu::MenuScene>(game, "menu");
    add<lobby::LobbyScene>(game, "lobby");
}

}  // namespace brambek
