#pragma once
/// Sends the first unhandled error of a run to the server, if the server wants to hear of it.

#include <optional>
#include <string>

#include "base/lifetime.h"
#include "platform/bitmap.h"

namespace brambek {

class Json;
struct Reply;
struct Services;

class ErrorLogger : public Owner {
public:
    /// `screen` names the screenshots.
    ErrorLogger(Services& services, PixelSize screen) : services_(services), screen_(screen) {}

    /// Asks the server for its switches, once. Until they come, and without them, errors only reach the console.
    void start();

private:
    void onSwitches(const Json& switches);
    void errorLogger(const std::string& message);
    void takeScreenshot();
    void uploadScreenshot(std::int64_t reportID);

    Services& services_;
    PixelSize screen_;
    bool sendErrorScreenshots_ = false;
    /// The name of the saved screenshot in the temporary folder.
    std::optional<std::string> screenshot_;
};

}  // namespace brambek
