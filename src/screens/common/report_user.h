/// The question that is asked before the author of a chat message is reported.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/player.h"

namespace brambek {

struct Game;

/// The report icon of a chat message was tapped.
struct ReportUser {
    static constexpr std::string_view name = "report_user";
    UserID uID = 0;
    std::string userName;
    std::string message;
    /// The chat's list of ignored users, which gains this one when the report is confirmed. May be null.
    std::shared_ptr<std::vector<UserID>> bannedPlayers;
};

/// Shows nothing for an event without a user.
void showReportUser(Game& game, const ReportUser& report);

}  // namespace brambek
