#pragma once
/// Real games in a temporary home, driven by the commands of `brambek-drive`:
///
///     Games games({.standin = true});
///     games.run("until scene menu \n tap key start_game \n until key PLAY");
///     EXPECT_EQ(games.game().settings.getInt("wins"), 0);

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/form.h"
#include "base/json.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/game.h"
#include "tools/drive/world.h"

namespace brambek {

struct GamesOptions {
    int count = 1;
    /// Without it every request fails, unless `answer` or `client().link.intercept` takes it.
    bool standin = false;
    std::string lang = "en";
    int width = 1366;
    std::uint64_t seed = 1;
    Config config{};
    DeviceFacts device{.country = "KZ"};
    /// Requests go over real sockets to the addresses of `config`.
    bool realNetwork = false;
};

/// No frame has run when it is made. A test fails when one of its games met an unhandled error.
class Games {
public:
    explicit Games(const GamesOptions& options = {});
    ~Games();

    /// Runs one command a line and returns the last answer. The test fails, and the script stops, at one that fails.
    Json run(std::string_view script);
    /// Runs one command that may fail.
    Json attempt(std::string_view line);
    /// Whether a target such as "key PLAY" is on the screen now.
    bool sees(std::string_view target, int number = 1);

    void wait(double ms) { world_->wait(ms); }
    [[nodiscard]] bool until(const std::function<bool()>& condition, double limitMs = 30'000);
    /// Runs the intro out on every game.
    void finishIntro();

    /// From now on the server answers this action of that game so.
    void answer(std::string action, std::string body, int status = 200, int number = 1);
    /// The forms that a game has posted with this action, oldest first.
    std::vector<Form> sent(std::string_view action, int number = 1) const;

    /// Counted from 1. `restart` makes a new `Game`.
    Game& game(int number = 1) const { return client(number).game(); }
    drive::Client& client(int number = 1) const { return world_->client(number); }
    drive::World& world() const { return *world_; }
    standin::Core& standin() const { return *world_->standin(); }
    /// Of all the games.
    std::vector<std::string> problems() const;

    /// For a test that provokes them.
    bool expectsErrors = false;

private:
    TemporaryFolder home_;
    std::unique_ptr<drive::World> world_;
};

inline void PrintTo(const Json& json, std::ostream* out) {
    *out << json.dump();
}

}  // namespace brambek
