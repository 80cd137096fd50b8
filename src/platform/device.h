/// What the device knows about itself, and the system's own dialogs and services.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brambek {

struct DeviceFacts {
    std::string model = "Desktop";
    std::string name = "Linux";
    std::string systemVersion{};
    /// The system's own identifier of this device; empty when it has none.
    std::string deviceId{};
    std::optional<std::string> advertisingId{};
    std::optional<std::string> vendorId{};
    std::optional<std::string> installReferrer{};
    /// The user's language and country as ISO codes: "ru", "RU". The country may be empty.
    std::string language = "en";
    std::string country{};
    int androidApiLevel = 0;
    bool isSimulator = false;
};

enum class Permission { notifications, photoLibrary };

/// `unusable` is a file that is no picture, or one that cannot be stored.
enum class PhotoChoice { cancelled, stored, unusable };

/// Writes the content of a chosen file to the full path `destination`, as a JPEG fit to be sent.
PhotoChoice storePhoto(std::string_view file, const std::string& destination);

/// Whether `address` is an http or https address, free of spaces and control characters.
bool isWebAddress(std::string_view address);

/// Callbacks run in a later `poll`, never inside the call that was given them.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceFacts& facts() const = 0;
    /// The heap that the program has in use.
    virtual std::int64_t heapBytes() const = 0;

    virtual void setClipboard(const std::string& text) = 0;
    virtual std::string clipboard() const = 0;
    virtual void vibrate() = 0;
    /// Shows a page in the user's browser. False for anything but a web address, and when there is no browser.
    virtual bool openUrl(const std::string& address) = 0;

    virtual bool hasPhotoLibrary() const = 0;
    /// Lets the user choose a photo and stores it as a JPEG at the full path `destination`.
    virtual void pickPhoto(std::string destination, std::function<void(PhotoChoice)> done) = 0;

    /// Shows the system's prompt for it, where the system has one.
    virtual void requestPermission(Permission permission) = 0;
    /// The address of this device for push notifications; nothing where there is no push service.
    virtual std::optional<std::string> pushToken() const = 0;

    virtual void poll() = 0;
};

}  // namespace brambek
