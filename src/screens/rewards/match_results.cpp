/*
 * Ends a match by counting coins out of a chest to four players. The screen opens with the chest
 * and the team plates, then waits for the server's rows or for a timeout, both of which lead to
 * `start`. That puts the server's figures over the estimates, adds the columns and sets off the
 * light, the heap of coins and the count. The count passes from column to column and ends with
 * `MoneyTransferCompleted`.
 */
#include "screens/rewards/match_results.h"

#include "base/random.h"
#include "engine/sprite.h"
#include "screens/common/lights.h"
#include "screens/rewards/festive_stage.h"
#include "screens/rewards/result_column.h"
#include "services/lobby_api.h"
#include "shell/crash_breadcrumbs.h"
#include "shell/event_dispatcher.h"
#include "toolkit/button.h"

namespace brambek::rewards {
namespace {

constexpr std::array<float, 4> columnX{-385, -165, 145, 368};
constexpr float platesY = -252;
constexpr Vec2 chestAt{0, 186};
constexpr Vec2 chestMouth = chestAt + Vec2{0, -10};

constexpr int resultWait = 3000;
// Measured from `start`: the light comes at 1000, the heap at 1800 and the count at 2800.
constexpr int lightDelay = 1000;
constexpr int heapDelay = lightDelay + 800;
constexpr int countOutDelay = heapDelay + 1000;
constexpr int heapedCoins = 10;
constexpr double countSeconds = 3;

/// Where in `playersData` a seat stands: the partner sits opposite, but is listed second.
std::size_t entryOfSeat(int seat, int mySeat) {
    // Masking with 3 wraps negative differences too. With `mySeat` 3, seat 1 gives -2 & 3 = 2 and
    // so entry 1, the partner; seat 4 gives entry 2 and seat 2 gives entry 3.
    constexpr std::size_t byDistance[] = {0, 2, 1, 3};
    return byDistance[(seat - mySeat) & 3];
}

class ResultsScreen : public View {
public:
    ResultsScreen(Game& game, GameData data) : View(game), data_(std::move(data)) {
        addBlocker();
        addCurtains(*this);
        addChest();
        players_ = &addView();
        addSuitsHeader(*this, data_.won ? "you_win2" : "you_lose");
        addTeamPlate("images/results/team-yours", "your_team2", (columnX[0] + columnX[1]) / 2);
        addTeamPlate("images/results/team-opponents", "opponents2", (columnX[2] + columnX[3]) / 2);
        addPicture({.image = "images/results/vs", .at = {(columnX[1] + columnX[2]) / 2, platesY + 14}});
        addMenuButton();

        alpha = 0.01f;
        animate({.time = transitionSpeed, .alpha = 1});
        noteLargestAmount();
        // Drops the timer and the request with the screen, since both callbacks use `this`.
        onFinalize([this] { waiting_.reset(); });
        // The fallback passes no rows, so `start` leaves the estimates as they are.
        game.stage.timers.after(waiting_, resultWait, [this] { start({}); });
        getGameResult(game, data_.battleID, waiting_, [this](const std::vector<SeatResult>& rows) { start(rows); });
    }

private:
    void addTeamPlate(std::string_view image, std::string_view key, float x) {
        addPicture({.image = image, .at = {x, platesY}});
        addLabel({.key = key, .at = {x, platesY - 7}, .size = 27, .font = PTSERIF, .maxWidth = 280});
    }

    void addChest() {
        chest_ = &addView(chestAt);
        chest_->addPicture({.image = "images/results/chest-shadow", .at = {0, 140}, .scale = 1.3});
        Sprite& chest = chest_->addSprite("chest");
        chest.setScale(1.7f);
        chest.after(500, [&chest] { chest.play(); });
        for (const float x : {-200.0f, 200.0f})
            chest_->addPicture({.image = "images/results/coins-logo", .at = {x, 152}});
        chest_->addPicture({.image = "images/results/brambek", .at = {0, 142}, .scale = 0.85});
        for (const Vec2 at : {Vec2{-150, 26}, Vec2{152, 104}}) addFlickeringFlare(*chest_, at, {0.3, 0.2, 2500});
    }

    void addMenuButton() {
        const Vec2 corner = -game.stage.center() + Vec2{58, 58};
        Button& button =
            addButton({.image = "images/menu-button", .at = corner, .scale = 1.2, .once = true}, [this] { close(); });
        game.stage.onBackKey(button, [&button] { return button.press(), true; });
    }

    // Runs on the estimates and again in `start`; `largest_` keeps the highest figure of both
    // rounds.
    void noteLargestAmount() {
        for (const PlayerResult& player : data_.playersData) largest_ = std::max(largest_, player.money);
    }

    void start(const std::vector<SeatResult>& rows) {
        for (const SeatResult& row : rows) {
            PlayerResult& player = data_.playersData[entryOfSeat(row.pos, data_.myGlobalID)];
            player.noX2 = row.noX2;
            // Brings the server's sum back to the one before doubling: an `incr` of 200 becomes
            // 100, but stays 200 when `noX2` is set.
            player.money = row.noX2 ? row.incr : row.incr / 2;
            player.cashback = row.cashback != 0;
            // The server doubles only for premium, and knows better than the table who has it.
            player.premium = player.premium || !row.noX2;
        }
        // Whichever of the answer and the timer came first cancels the other here; a second
        // `start` would add the columns twice.
        waiting_.reset();
        noteLargestAmount();

        // The columns are made only now, because they are built from the players' final figures.
        for (std::size_t entry = 0; entry < columns_.size(); ++entry) {
            columns_[entry] = &players_->add<ResultColumn>(game, data_.playersData[entry]);
            columns_[entry]->x = columnX[entry];
        }
        addChestLight(*chest_, {0, 18}, lightDelay);
        after(heapDelay, [this] { heapCoins(); });
        after(countOutDelay, [this] { countOut(0); });
    }

    void heapCoins() {
        for (int left = heapedCoins; left > 0; --left) {
            const Vec2 at{game.random.between(-100, 100), game.random.between(-44, -14)};
            chest_->addPicture({.image = "images/results/flying-coin", .at = at, .scale = 0.1, .alpha = 0})
                .animate({.time = 1000, .alpha = 1, .scale = 1, .easing = Easing::outElastic});
        }
    }

    // Each column calls back when it is done, which starts the next; entry 4 is past the last one
    // and ends the chain. The step comes from `largest_`, so all columns count at the same pace.
    void countOut(std::size_t entry) {
        if (entry == columns_.size()) {
            game.eventDispatcher.dispatch(MoneyTransferCompleted{});
            return;
        }
        columns_[entry]->countOut(chestMouth, CountUp::stepFor(largest_, countSeconds),
                                  [this, entry] { countOut(entry + 1); });
    }

    // The event goes out after the fade, and `remove` comes last because the callback still needs
    // the screen before it.
    void close() {
        game.bugsnag.leaveBreadcrumb("Gamenetwork popup click goto menu");
        animate({.time = transitionSpeed, .alpha = 0, .onComplete = [this] {
                     game.bugsnag.leaveBreadcrumb("Gamenetwork popup showBannerFunc()");
                     game.bugsnag.leaveBreadcrumb("Gamenetwork popup goto menu");
                     game.eventDispatcher.dispatch(MoneyTransferCompleted{});
                     remove();
                 }});
    }

    GameData data_;
    double largest_ = 0;
    View* chest_ = nullptr;
    View* players_ = nullptr;
    // Null until `start` fills them; `players_` holds the columns.
    std::array<ResultColumn*, 4> columns_{};
    /// The server's answer and the fallback, of which only the first counts.
    Scope waiting_;
};

}  // namespace

Group& showResult(const Builder& layer, GameData gameData) {
    // The holder sits at the stage's centre, so the screen's coordinates are measured from there,
    // as in `columnX`.
    Group& holder = layer.target().newGroup(layer.game.stage.center());
    holder.add<ResultsScreen>(layer.game, std::move(gameData));
    return holder;
}

}  // namespace brambek::rewards
