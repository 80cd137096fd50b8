/// The three rankings: today's victories, the season's experience, and the victories of all time.

#include <fmt/format.h>

#include "protocol/actions/lobby.h"
#include "standin/core.h"

namespace brambek::standin {
namespace {

/// As many rows as the board has room for above the player's own.
constexpr std::int64_t rowsPerPage = 16;
// Keeps the offset small: the last page skips 999,999 * 16 = 15,999,984 rows, far from any
// overflow.
constexpr std::int64_t lastPage = 1'000'000;

/// An account's score on that board, as an SQL expression.
std::optional<std::string> scoreOn(std::string_view board, const Calendar& calendar) {
    // The subquery runs for each account, whose `id` comes from the query around it. Players
    // without progress since that day score 0 instead of null.
    const auto sumSince = [](std::string_view column, std::int64_t day) {
        return fmt::format("(SELECT coalesce(sum({}), 0) FROM progress WHERE user = id AND day >= {})", column, day);
    };
    // The board's name is only compared and never becomes part of the SQL. An unknown name gives
    // no score, which the caller answers as a bad request.
    if (board == "daily") return sumSince("wins", calendar.day());
    if (board == "seasons") return sumSince("experience", Calendar::firstDayOf(calendar.season()));
    if (board == "global") return "wins";
    return std::nullopt;
}

Response getLeaderboard(Core& core, const Call& call) {
    const auto score = scoreOn(call.text("type"), core.calendar);
    const auto page = call.number("page");
    if (!score || !page || *page < 1 || *page > lastPage) return badRequest();

    // The text ends in an open column list that both queries below complete. Equal scores are
    // ordered by id, so each rank occurs once and pages do not overlap. Premium that has run out
    // is shown as 0.
    const std::string ranking = fmt::format(R"(
        WITH ranking AS (SELECT id, row_number() OVER (ORDER BY {0} DESC, id) AS rank, name, {0} AS score,
                                experience AS global_score, iif(premium_until > ?1, premium_type, 0) AS prem_t, color
                         FROM accounts)
        SELECT rank, name, score, global_score, prem_t, )",
                                            *score);
    const std::int64_t now = core.calendar.unixSeconds();
    Json reply = Json::object();
    // Page 2 skips 16 rows and so holds the ranks 17 to 32.
    reply.set("global", core.store.rows(ranking + "color AS color2 FROM ranking ORDER BY rank LIMIT ?2 OFFSET ?3",
                                        {now, rowsPerPage, (*page - 1) * rowsPerPage}));
    // Ranks are computed over all accounts before this filter applies, so players see their true
    // rank even when they are not on the page.
    if (call.user.id != 0)
        reply.set("user", core.store.row(ranking + "color FROM ranking WHERE id = ?2", {now, call.user.id}));
    return jsonReply(reply);
}

}  // namespace

void addLeaderboards(Core& core) {
    core.router.on(protocol::actions::getCustomLeaderBoardJSONLimit, core.bind(getLeaderboard));
}

}  // namespace brambek::standin
