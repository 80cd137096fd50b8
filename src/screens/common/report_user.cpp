/*
 * Asks for confirmation before a chat message is reported. The window keeps its own copy of the
 * report, because the answer comes after the call that opened it has returned. A yes sends the
 * report and extends the chat's ignore list, and either answer closes the window.
 */
#include "screens/common/report_user.h"

#include "services/server_api.h"
#include "toolkit/dialog.h"

namespace brambek {
namespace {

constexpr float textWidth = 390;

class ReportUserWindow : public Dialog {
public:
    ReportUserWindow(Game& game, ReportUser report) : Dialog(game), report_(std::move(report)) {
        addPicture({.image = "images/small-popup-486x248.png", .size = Vec2{486, 248}});
        addTitle("report_user", {0, -54}, textWidth, 30);
        addLabel({.text = report_.userName, .at = {0, -10}, .maxWidth = textWidth});

        addAnswer("yes", -98, [this] { send(); });
        Button& no = addAnswer("no", 98, [this] { close(); });
        // The back key presses the no button itself, so both ways out run the same action.
        onBack([&no] { no.press(); });
    }

private:
    Button& addAnswer(std::string_view label, float x, Callback action) {
        return addButton(
            {.image = "images/btn-def", .label = label, .at = {x, 52}, .size = Vec2{195, 66}, .scale = 0.9},
            std::move(action));
    }

    void send() {
        reportUser(game, report_.uID, report_.message);
        // The list is shared with the chat, so the new entry is seen there without an event. It is
        // added at once, without waiting for a reply from the server.
        if (report_.bannedPlayers) report_.bannedPlayers->push_back(report_.uID);
        close();
    }

    ReportUser report_;
};

}  // namespace

void showReportUser(Game& game, const ReportUser& report) {
    if (report.uID != 0) openDialog<ReportUserWindow>(game, report);
}

}  // namespace brambek
