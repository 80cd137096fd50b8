/// The end of a season: everyone who gained experience in it is paid by their place, and told until they confirm.

#include "protocol/actions/rewards.h"
#include "standin/core.h"

namespace brambek::standin {
namespace {

struct Prize {
    std::int64_t lastPlace;
    std::int64_t coins;
    std::int64_t crystals;
    std::int64_t premiumDays;
    bool hasDesign;
};
constexpr Prize prizes[] = {
    {1, 500'000, 100, 7, true},  {3, 250'000, 50, 3, true},      {10, 100'000, 25, 1, false},
    {100, 25'000, 10, 0, false}, {INT64_MAX, 5000, 0, 0, false},
};

/// Gives the player the design with the most stars that they lack. Null when they have all.
Json grantBestDesign(Core& core, UserID user) {
    Json best;
    for (const Json& design : core.designs.downloadable()) {
        if (design["s"].asInt() > best["s"].asInt() && !core.designs.owns(user, design["i"].asInt().value_or(0))) {
            best = design;
        }
    }
    core.designs.grant(user, best["i"].asInt().value_or(0));
    return best;
}

void pay(Core& core, UserID user, std::int64_t season, std::int64_t place) {
    const Prize& prize = *std::ranges::find_if(prizes, [&](const Prize& each) { return place <= each.lastPlace; });
    core.accounts.addCoins(user, prize.coins);
    core.accounts.addCrystals(user, prize.crystals);
    if (prize.premiumDays > 0) core.accounts.addPremiumDays(user, prize.premiumDays);
    const Json design = prize.hasDesign ? grantBestDesign(core, user) : Json();
    core.store.run(
        "INSERT INTO season_news VALUES (?, ?, ?, ?, ?, ?, ?)",
        {user, season, place, prize.coins, prize.crystals, prize.premiumDays, design["i"].asInt().value_or(0)});
}

bool closeSeason(Core& core, std::int64_t season) {
    const Json ranking = core.store.rows(R"(SELECT user FROM progress WHERE day >= ? AND day < ? GROUP BY user
                                            HAVING sum(experience) > 0 ORDER BY sum(experience) DESC, user)",
                                         {Calendar::firstDayOf(season), Calendar::firstDayOf(season + 1)});
    for (std::int64_t place = 1; const Json& row : ranking)
        pay(core, row["user"].asInt64().value_or(0), season, place++);
    core.store.run("INSERT INTO closed_seasons VALUES (?)", {season});
    return true;
}

void closeEndedSeasons(Core& core) {
    const std::int64_t lastClosed = core.store.number("SELECT coalesce(max(season), 0) FROM closed_seasons");
    for (std::int64_t season = lastClosed + 1; season < core.calendar.season(); ++season) {
        core.store.transaction([&] { return closeSeason(core, season); });
    }
}

void addNews(Core& core, const Account& user, Json& status) {
    const Json news = core.store.row(R"(
        SELECT season AS s_r_s, place AS s_r_p, coins AS s_r_c, crystals AS s_r_cr, premium_days AS s_r_pr,
               design AS s_r_cid, coalesce(t, 2) AS s_r_ct, coalesce(s, 3) AS s_r_cs
        FROM season_news LEFT JOIN designs ON i = design WHERE user = ? ORDER BY season)",
                                     {user.id});
    for (const auto& [field, value] : news.members()) status.set(field, value);
}

Response rewardsAccepted(Core& core, const Call& call) {
    const auto season = call.number("id");
    if (!season) return badRequest();
    core.store.run("DELETE FROM season_news WHERE user = ? AND season = ?", {call.user.id, *season});
    return done();
}

}  // namespace

void addSeasons(Core& core) {
    core.store.define(R"(
        CREATE TABLE IF NOT EXISTS closed_seasons (season INTEGER PRIMARY KEY);
        CREATE TABLE IF NOT EXISTS season_news (
            user INTEGER, season INTEGER, place INTEGER, coins INTEGER, crystals INTEGER, premium_days INTEGER,
            design INTEGER, PRIMARY KEY (user, season)))");
    core.router.on(protocol::actions::rewardsAccepted, core.bind(rewardsAccepted));
    core.statusReply.connect(core, core.bind(addNews));
    // Most seconds end no season, and those must not cost a query.
    core.everySecond.connect(core, [&core, seen = std::int64_t{0}]() mutable {
        if (std::exchange(seen, core.calendar.season()) != core.calendar.season()) closeEndedSeasons(core);
    });
}

}  // namespace brambek::standin
