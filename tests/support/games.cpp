/*
 * Starts a world of game clients and wraps its driver in calls that report to the test. run,
 * attempt and sees send text commands to the driver, while answer and sent work on the link of one
 * client, whose requests they answer or read. Clients are counted from 1.
 */
#include "tests/support/games.h"

#include <gtest/gtest.h>

#include "app/intro.h"
#include "base/strings.h"
#include "engine/stage.h"
#include "tools/drive/driver.h"

namespace brambek {

Games::Games(const GamesOptions& options) {
    using enum drive::NetworkKind;
    // standin wins over realNetwork if both are set.
    auto started = drive::World::start({
        .launch = {FolderPaths::under(home_.path(), installedResourceFolder()),
                   options.config,
                   options.lang,
                   {options.width, static_cast<int>(Stage::contentHeight)}},
        .device = options.device,
        .seed = options.seed,
        .clients = options.count,
        .network = options.standin       ? drive::NetworkKind::standin
                   : options.realNetwork ? real
                                         : none,
    });
    if (!started) throw std::runtime_error(started.error());
    world_ = std::move(*started);
}

Games::~Games() {
    if (expectsErrors) return;
    // Other problems do not fail the test here; it can read them through problems.
    for (const std::string& problem : problems()) {
        if (problem.starts_with("unhandled error")) ADD_FAILURE() << problem;
    }
}

Json Games::run(std::string_view script) {
    Json last;
    for (const std::string& line : split(script, "\n")) {
        // A command without an answer leaves the previous one standing.
        last = drive::execute(*world_, line).value_or(last);
        if (last.has("error")) {
            ADD_FAILURE() << trim(line) << ": " << *last["error"].asText();
            break;
        }
    }
    return last;
}

Json Games::attempt(std::string_view line) {
    return drive::execute(*world_, line).value_or(Json());
}

bool Games::sees(std::string_view target, int number) {
    // A limit of 0 ms looks just once, so an error with that ending means that the target is
    // absent.
    const std::string error = attempt(fmt::format("@{} until {} 0", number, target))["error"].asText().value_or("");
    // A target that is misspelt must not pass for one that is absent.
    if (!error.empty() && !error.ends_with("after 0 ms")) ADD_FAILURE() << target << ": " << error;
    return error.empty();
}

bool Games::until(const std::function<bool()>& condition, double limitMs) {
    return world_->until(condition, limitMs);
}

void Games::finishIntro() {
    for (int number = 1; number <= world_->clientCount(); ++number) {
        // Counts from this game's own clock: at 500 ms, the wait is 500 ms shorter. The extra
        // frame carries it past the end.
        wait(introTime + Stage::frameMs - game(number).stage.now());
    }
}

void Games::answer(std::string action, std::string body, int status, int number) {
    auto& intercept = client(number).link.intercept;
    // The newest answer is asked first and hands other actions to the one before it, so a second
    // answer for an action hides the first.
    intercept = [=, earlier = intercept](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (Form::decode(request.body).get("action") == action) return HttpResponse{.status = status, .body = body};
        return earlier ? earlier(request) : std::nullopt;
    };
}

std::vector<Form> Games::sent(std::string_view action, int number) const {
    std::vector<Form> forms;
    for (const HttpRequest& request : client(number).link.requests) {
        if (Form form = Form::decode(request.body); form.get("action") == action) forms.push_back(std::move(form));
    }
    return forms;
}

std::vector<std::string> Games::problems() const {
    std::vector<std::string> all;
    for (int number = 1; number <= world_->clientCount(); ++number) {
        std::ranges::copy(client(number).problems(), std::back_inserter(all));
    }
    return all;
}

}  // namespace brambek
