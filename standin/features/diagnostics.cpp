/// What games report without wanting anything back. The latest reports are kept for a developer to read.

#include "base/digest.h"
#include "base/numbers.h"
#include "protocol/actions/account.h"
#include "protocol/actions/lobby.h"
#include "protocol/actions/startup.h"
#include "standin/core.h"

namespace brambek::standin {
namespace {

namespace actions = protocol::actions;

// The limit is shared by all kinds of report, so a flood of one kind pushes out the others.
constexpr int reportsKept = 1000;

/// Answers with the report's id, under which an error's screenshot is then uploaded.
Response keepReport(Core& core, const Call& call) {
    Json fields = Json::object();
    for (const FormField& field : call.form.fields()) fields.set(field.name, field.value);
    // The first NULL lets SQLite choose the id, and the last leaves the screenshot open for
    // `keepScreenshot`.
    core.store.run("INSERT INTO reports VALUES (NULL, ?, ?, ?, NULL)",
                   {core.calendar.unixSeconds(), call.text("action"), fields});
    // Read this before any other insert, which would change the last id.
    const std::int64_t id = core.store.lastInsertedID();
    // After report 1001 this deletes id 1 and leaves 2 to 1001. Up to report 1000 the bound is 0
    // or less and nothing matches.
    core.store.run("DELETE FROM reports WHERE id <= ?", {id - reportsKept});
    return numberReply(id);
}

Response keepScreenshot(Core& core, const Request& request) {
    // The conditions accept one screenshot for each logged error. A second upload, a report of
    // another action or one that has already been dropped changes no row and is answered as not
    // found.
    const int changed =
        core.store.run("UPDATE reports SET screenshot = ? WHERE id = ? AND action = 'logError' AND screenshot IS NULL",
                       {base64Encode(request.body), parseInt64(request.header("id"))});
    return changed == 1 ? done() : notFound();
}

Response getErrorStatus(const Call&) {
    return jsonReply(Json::object(
        {{"error", 0}, {"send_error_reports", 1}, {"send_error_reports_android", 1}, {"send_error_screenshots", 1}}));
}

}  // namespace

void addDiagnostics(Core& core) {
    // AUTOINCREMENT keeps SQLite from giving a deleted report's id to a new one, so a late
    // screenshot cannot land on the wrong report.
    core.store.define(R"(CREATE TABLE IF NOT EXISTS reports (
        id INTEGER PRIMARY KEY AUTOINCREMENT, at INTEGER, action TEXT, fields TEXT, screenshot TEXT))");

    // These actions share one handler and one table; the stored action name tells them apart.
    for (const protocol::Action& report :
         {actions::logError, actions::logTideError, actions::logBaseDomain, actions::logGameLength, actions::reportUser,
          actions::setPushNotificationID, actions::setRefererAndAdID, actions::addMultipleUserNotifications,
          actions::addOrRemoveUserToLobby}) {
        core.router.on(report, core.bind(keepReport));
    }
    core.router.on(actions::getErrorStatus, getErrorStatus);
    core.router.onPost(protocol::errorScreenshotPath, core.bind(keepScreenshot));
}

}  // namespace brambek::standin
