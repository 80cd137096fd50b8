/*
 * Raises errors inside a running game and checks when a report is sent and what it holds. The
 * server's getErrorStatus reply decides, so it is set before the game asks for it. The report goes
 * out as logError, and a screenshot may follow under the id which that call returned.
 */
#include <gmock/gmock.h>

#include "engine/stage.h"
#include "platform/bitmap.h"
#include "protocol/action.h"
#include "services/gateway.h"
#include "tests/support/games.h"

namespace brambek {
namespace {

using testing::HasSubstr;

// The exception is thrown from a delayed action on the stage, so it passes through the game's own
// handling and not through the test. The flag tells Games that errors are wanted here.
void provokeError(Games& games, const char* message) {
    games.expectsErrors = true;
    games.game().stage.root().after(0, [message] { throw std::runtime_error(message); });
    games.wait(100);
}

// Finds the first screenshot upload in the raw request list, or nothing if none has been sent.
std::optional<HttpRequest> upload(Games& games) {
    for (const HttpRequest& request : games.client().link.requests) {
        if (request.url.ends_with("/vostrel/uploader_error.php")) return request;
    }
    return std::nullopt;
}

// Each case starts a new game, so one case's report cannot affect the next. Android obeys
// send_error_reports_android and iOS send_error_reports; a reply without "error", or one that is
// not JSON, turns reporting off.
TEST(ErrorLogger, ReportsOnlyWhenTheServerAsksThisPhoneTo) {
    const struct {
        Phone phone;
        const char* switches;
        std::size_t reports;
    } cases[] = {
        {Phone::android, R"({"error": "0", "send_error_reports_android": "1"})", 1},
        {Phone::android, R"({"error": 0, "send_error_reports": 1, "send_error_screenshots": 1})", 0},
        {Phone::android, R"({"send_error_reports_android": 1})", 0},
        {Phone::android, "<html>", 0},
        {Phone::ios, R"({"error": 0, "send_error_reports": 1})", 1},
        {Phone::ios, R"({"error": 0, "send_error_reports_android": 1})", 0},
    };
    for (const auto& each : cases) {
        Games games({.config = {.platform = each.phone}});
        games.answer("getErrorStatus", each.switches);
        games.answer("logError", "7");
        games.wait(100);
        provokeError(games, "first");
        provokeError(games, "second");
        games.wait(3000);
        // Two errors were raised, but at most one report is sent. The second error still reaches
        // the local list of problems.
        EXPECT_EQ(games.sent("logError").size(), each.reports) << each.switches;
        EXPECT_FALSE(upload(games));
        EXPECT_THAT(games.problems(), testing::Contains(HasSubstr("second")));
    }
}

TEST(ErrorLogger, TellsWhereTheGameWasWithoutAnyPassword) {
    constexpr protocol::Action logIn{"logIn", protocol::emailGateway, {"n", "pass"}, {}, protocol::anonymous};
    Games games;
    games.answer("getErrorStatus", R"({"error": 0, "send_error_reports_android": 1, "send_error_screenshots": 1})");
    games.answer("logError", "7");
    games.wait(100);
    // Sixteen calls for a history that keeps 15, newest first: entry 0 must be n=16, with the
    // password shown as a star.
    for (int n = 1; n <= 16; ++n) games.game().gateway.call(logIn, {{"n", n}, {"pass", "hunter2"}});
    // Forty groups are more than the snapshot may list, which stops at 30.
    for (int n = 0; n < 40; ++n) games.game().stage.root().newGroup();
    provokeError(games, "this & that");

    const std::string text = games.sent("logError").at(0).get("json").value();
    const Json report = Json::decode(text);
    const Json& vars = report["environmentVars"];
    EXPECT_THAT(text, Not(HasSubstr("hunter2")));
    // The ampersand is written as "amp;" in the report, both here and between the fields of the
    // request history.
    EXPECT_EQ(report["errorMessage"], "this amp; that");
    EXPECT_EQ(vars["stageSnapshot"]["list"].size(), 30u);
    EXPECT_EQ(vars["networkRequestsHistory"].size(), 15u);
    EXPECT_THAT(vars["networkRequestsHistory"][0].dump(), HasSubstr("n=16amp;pass=*"));

    // The screenshot is sent some time after the report, so it is absent at first and there after
    // the wait.
    EXPECT_FALSE(upload(games));
    games.wait(2600);
    ASSERT_TRUE(upload(games));
    // The id is the "7" that logError answered, which ties the picture to its report.
    EXPECT_THAT(upload(games)->headers, testing::Contains(testing::Pair("id", "7")));
    EXPECT_EQ(measureImage(upload(games)->body), (PixelSize{1024, 576}));
}

}  // namespace
}  // namespace brambek
