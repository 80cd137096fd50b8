#include "services/error_logger.h"

#include <typeinfo>

#include "base/error_log_vars.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/stage.h"
#include "platform/clock.h"
#include "protocol/actions/startup.h"
#include "services/error_report.h"
#include "services/gateway.h"
#include "services/services.h"
#include "shell/config.h"
#include "shell/constants.h"

namespace brambek {
namespace {

constexpr int saveDelay = 3;
constexpr int uploadDelay = 2500;

/// The short side comes first, as a phone reports its screen.
std::string screenshotName(PixelSize screen, const CalendarTime& now) {
    return fmt::format("{}x{}_{}{}{}{}{}{}.jpg", std::min(screen.width, screen.height),
                       std::max(screen.width, screen.height), now.year, now.month, now.day, now.hour, now.minute,
                       now.second);
}

void noteRemoval(ErrorLogVars& vars, const Node& node) {
    vars.set("lastRemovedObjectType", "table");  // The server's word for a display object.
    vars.set("lastRemovedObjectValue", typeid(node).name());
    vars.set("lastRemovedObject",
             fmt::format("x={} y={} alpha={} visible={}", node.x, node.y, node.alpha, node.isVisible));
}

}  // namespace

void ErrorLogger::start() {
    services_.gateway.call(protocol::actions::getErrorStatus, {{"game_name", appName}})
        .listen(*this, [this](const Reply& reply) { onSwitches(reply.json()); });
}

void ErrorLogger::onSwitches(const Json& switches) {
    if (switches["error"].asInt() != 0) return;
    sendErrorScreenshots_ = switches["send_error_screenshots"].asInt() == 1;
    if (switches[services_.config.isIOS() ? "send_error_reports" : "send_error_reports_android"].asInt() != 1) return;
    services_.stage.errors.unhandledError.connect(*this, [this](const std::string& message) { errorLogger(message); });
    services_.stage.removing.connect(*this, [this](const Node& node) { noteRemoval(services_.errorLogVars, node); });
}

void ErrorLogger::errorLogger(const std::string& message) {
    services_.stage.errors.unhandledError.disconnect(*this);
    if (sendErrorScreenshots_) takeScreenshot();

    const std::string report = replaceAll(makeErrorReport(services_, message).dump(), "&", "amp;");
    services_.gateway.call(protocol::actions::logError, {{"json", report}}).listen(*this, [this](const Reply& reply) {
        const std::int64_t reportID = reply.integer().value_or(0);
        if (reportID != 0) services_.stage.timers.after(*this, uploadDelay, [=, this] { uploadScreenshot(reportID); });
    });
}

void ErrorLogger::takeScreenshot() {
    Stage& stage = services_.stage;
    const std::string jpeg = stage.captureScreen ? stage.captureScreen() : "";
    if (jpeg.empty()) return;
    stage.timers.after(*this, saveDelay,
                       [this, jpeg, name = screenshotName(screen_, services_.platform.clock.localTime())] {
                           if (services_.platform.files.write(name, Folder::temporary, jpeg)) screenshot_ = name;
                       });
}

void ErrorLogger::uploadScreenshot(std::int64_t reportID) {
    if (!screenshot_) return;
    auto jpeg = services_.platform.files.read(*screenshot_, Folder::temporary);
    if (!jpeg) return;
    HttpRequest upload{
        .method = "POST",
        .url = services_.gateway.url(protocol::errorScreenshotPath),
        .headers = {{"Content-Type", "image/jpeg"}, {"id", toText(reportID)}, {"action", "upload_image"}},
        .body = std::move(*jpeg)};
    services_.gateway.send({std::move(upload), protocol::actions::atStartUp});
}

}  // namespace brambek
