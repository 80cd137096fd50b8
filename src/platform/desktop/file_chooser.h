/// The desktop's own dialog for choosing a picture, reached through the portal on the session bus.
#pragma once

#include <string>

struct DBusConnection;
struct DBusMessage;

namespace brambek {

class FileChooser {
public:
    enum class State { open, chosen, cancelled, unavailable };

    /// Asks for the dialog and returns at once.
    explicit FileChooser(const std::string& title);
    ~FileChooser();
    FileChooser(const FileChooser&) = delete;
    FileChooser& operator=(const FileChooser&) = delete;

    State poll();
    /// The chosen file.
    const std::string& path() const { return path_; }

private:
    void readResponse(DBusMessage* message);

    DBusConnection* bus_ = nullptr;
    unsigned callSerial_ = 0;
    State state_ = State::unavailable;
    std::string path_;
};

}  // namespace brambek
