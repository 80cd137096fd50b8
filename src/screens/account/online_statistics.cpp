/*
 * Lists the level and the online results in rows under a heading. The level comes from the
 * settings at once, while the other rows hold a placeholder until show receives the server's
 * figures.
 */
#include "screens/account/online_statistics.h"

#include "base/numbers.h"
#include "screens/friends/parts.h"
#include "services/profile_api.h"
#include "shell/settings.h"
#include "toolkit/avatar.h"

namespace brambek::account {
namespace {

constexpr float firstLine = 50;
constexpr float linePitch = 51;

}  // namespace

OnlineStatistics::OnlineStatistics(Game& game) : View(game) {
    friends::addHeading(*this, {.key = "online_statistics"});
    float line = firstLine;
    const auto addRow = [&](std::string_view key, std::string_view icon, Color color) {
        // The exchange returns the current line and moves on to the next, so the rows stand at 50,
        // 101, 152 and so on in the order of the calls.
        return &friends::addStatisticsRow(*this, std::exchange(line, line + linePitch),
                                          {key, icon, std::string(unknownValue), color});
    };

    const int level = game.settings.getInt("globalRank", 1);
    Label& number = *addRow("level_small", "level", ink::cream);
    // The text must be set before the rank image is placed, since its position is worked out from
    // the label's width.
    number.setText(toText(level));
    getRankImage(*this, number.position() - Vec2{number.size().x + 32, 0}, level, true).setScale(1.25f);

    wins_ = addRow("statistics_wins", "win", ink::green);
    loses_ = addRow("statistics_loses", "defeat", ink::red);
    total_ = addRow("statistics_total", "games", ink::cream);
    success_ = addRow("success_uncap", "luck", ink::gold);
}

void OnlineStatistics::show(const OnlineInfo& info) {
    const std::int64_t total = info.wins + info.loses + info.draws;
    wins_->setText(toText(info.wins));
    loses_->setText(toText(info.loses));
    total_->setText(toText(total));
    // A draw counts as half a win.
    if (total > 0) success_->setText(toText((100 * info.wins + 50 * info.draws) / total) + "%");
}

}  // namespace brambek::account
