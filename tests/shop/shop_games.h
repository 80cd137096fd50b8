/// A game with an account on the stand-in, standing in the shop.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/stage.h"
#include "platform/desktop/test_store.h"
#include "screens/common/shop_params.h"
#include "shell/player.h"
#include "shell/settings.h"
#include "standin/core.h"
#include "tests/support/games.h"

namespace brambek {

class ShopGames : public Games {
public:
    static constexpr std::int64_t startingCoins = standin::Accounts::startingCoins;

    // The options are adjusted before the base is built, since the server has to be there when the
    // game starts. The script then waits for the menu, because the helpers need a game that is
    // past its start.
    explicit ShopGames(GamesOptions options = {}) : Games(withStandin(std::move(options))) {
        run("until scene menu \n norewards \n setting terms_accepted 1");
    }
    // Checks for recorded problems at the end of every test that uses this class, even if the test
    // does not ask for them.
    ~ShopGames() { EXPECT_EQ(problems(), std::vector<std::string>()); }

    void open(std::string_view tab, std::string category = {}) {
        game().stage.scenes.gotoScene(ShopParams::scene, ShopParams{std::string(tab), std::move(category)});
        wait(400);
    }

    /// Taps the target, and then "buy", "cancel" or "fail" on the test store's sheet.
    void pay(std::string_view target, std::string_view answer = "buy") {
        run(fmt::format("tap {} \n until key test_store \n tap key test_store_{} \n gone key test_store", target,
                        answer));
    }

    // Reads the server's side, while stored() reads the game's own secured value; tests compare
    // the two to see that they agree. It throws if the current player has no account.
    standin::Account account() const { return standin().accounts.find(game().player.userID).value(); }
    std::int64_t stored(std::string_view balance) const { return game().settings.getNumberSecured(balance); }
    bool owns(int design) const { return standin().designs.owns(game().player.userID, design); }
    // Before the first purchase there may be no file, which is read as an empty list.
    Json ledger() const {
        return Json::decode(client().files.read(TestStore::ledgerFile, Folder::documents).value_or("[]"));
    }

private:
    static GamesOptions withStandin(GamesOptions options) {
        options.standin = true;
        return options;
    }
};

}  // namespace brambek
