/// A Linux desktop as the game's device.
#pragma once

#include <memory>

#include "platform/device.h"

namespace brambek {

class FileChooser;
class Window;

/// What this computer says about itself. The language is the locale's; the identifier is left to the caller.
DeviceFacts desktopFacts();

class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(Window& window, DeviceFacts facts = desktopFacts());
    ~DesktopDevice() override;

    const DeviceFacts& facts() const override { return facts_; }
    std::int64_t heapBytes() const override;
    void setClipboard(const std::string& text) override;
    std::string clipboard() const override;
    /// A desktop cannot shake; the window asks for attention instead.
    void vibrate() override;
    bool openUrl(const std::string& address) override;
    bool hasPhotoLibrary() const override { return true; }
    /// Opens the desktop's file chooser. A file dropped on the window counts too, and is the way where there is none.
    void pickPhoto(std::string destination, std::function<void(PhotoChoice)> done) override;
    /// A desktop program has every permission already.
    void requestPermission(Permission) override {}
    std::optional<std::string> pushToken() const override { return std::nullopt; }
    void poll() override;

private:
    void finishPicking(const std::optional<std::string>& path);

    Window& window_;
    DeviceFacts facts_;
    std::unique_ptr<FileChooser> chooser_;
    std::string photoDestination_;
    std::function<void(PhotoChoice)> photoDone_;
};

}  // namespace brambek
