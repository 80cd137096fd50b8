#pragma once
/// A game in its menu, with an account on the stand-in and the advertisement service started.

#include <gmock/gmock.h>

#include "engine/stage.h"
#include "shell/player.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "standin/core.h"
#include "tests/support/games.h"

namespace brambek {

class OutreachGame : public Games {
public:
    explicit OutreachGame(const GamesOptions& options = {.standin = true}) : Games(options) { reachMenu(); }
    ~OutreachGame() { EXPECT_THAT(problems(), testing::IsEmpty()); }

    void restart() {
        run("restart");
        reachMenu();
    }

    Settings& settings() const { return game().settings; }
    standin::Account account() const { return *standin().accounts.find(game().player.userID); }
    const std::vector<std::string>& openedUrls() const { return client().device.openedUrls; }

    /// From now on the server answers so at this path.
    void serve(std::string path, std::string body) {
        client().link.intercept = [=](const HttpRequest& request) -> std::optional<HttpResponse> {
            if (!request.url.ends_with(path)) return std::nullopt;
            return HttpResponse{.status = 200, .body = body};
        };
    }

    /// The body of the latest request to this path.
    std::string lastBody(std::string_view path) const {
        std::string body;
        for (const HttpRequest& request : client().link.requests) {
            if (request.url.ends_with(path)) body = request.body;
        }
        return body;
    }

private:
    void reachMenu() { run("until scene menu \n wait 1000"); }
};

}  // namespace brambek
