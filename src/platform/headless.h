/// The platform without a network, a sound card or a user: for tests and scripted runs.
#pragma once

#include <map>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "platform/tcp.h"

namespace brambek {

/// Answers each request in the next `poll`, from a function. Without one there is no network: every request fails.
class ScriptedHttp final : public Http {
public:
    /// Returning nothing leaves the request open; it is asked about again in every `poll`.
    using Responder = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    Responder respond;

    RequestId start(HttpRequest request, Callback done) override;
    void cancel(RequestId id) override { open_.erase(id); }
    void poll() override;
    bool busy() const override { return !open_.empty(); }

private:
    struct Exchange {
        HttpRequest request;
        Callback done;
    };

    std::map<RequestId, Exchange> open_;
    RequestId lastId_ = 0;
};

/// Every connection fails.
class OfflineTcp final : public Tcp {
public:
    std::unique_ptr<TcpSocket> connect(const std::string& host, int port) override;
};

/// Checks that sounds are there, and notes what would have been heard.
class SilentAudio final : public Audio {
public:
    /// The paths of the latest sounds played, oldest first.
    std::vector<std::string> played;

    std::optional<SoundId> load(const std::string& path) override;
    void play(SoundId sound) override;

private:
    std::vector<std::string> paths_;
};

/// A device whose answers are set beforehand, and which notes what it was asked to do.
class ScriptedDevice final : public Device {
public:
    DeviceFacts deviceFacts;
    std::optional<std::string> token;
    bool photoLibrary = true;
    /// The content of the photo that the user will choose; without one the user cancels.
    std::optional<std::string> photo;

    std::string clipboardText;
    int vibrations = 0;
    std::vector<std::string> openedUrls;
    std::vector<Permission> requestedPermissions;

    const DeviceFacts& facts() const override { return deviceFacts; }
    std::int64_t heapBytes() const override { return 0; }
    void setClipboard(const std::string& text) override { clipboardText = text; }
    std::string clipboard() const override { return clipboardText; }
    void vibrate() override { ++vibrations; }
    bool openUrl(const std::string& address) override;
    bool hasPhotoLibrary() const override { return photoLibrary; }
    void pickPhoto(std::string destination, std::function<void(PhotoChoice)> done) override;
    void requestPermission(Permission permission) override { requestedPermissions.push_back(permission); }
    std::optional<std::string> pushToken() const override { return token; }
    void poll() override;

private:
    std::vector<std::function<void()>> due_;
};

/// One of each, on a virtual clock.
struct HeadlessPlatform {
    explicit HeadlessPlatform(FolderPaths folders) : files(std::move(folders)) {}

    Platform platform() { return {clock, files, http, tcp, device, audio}; }

    VirtualClock clock;
    Files files;
    ScriptedHttp http;
    OfflineTcp tcp;
    ScriptedDevice device;
    SilentAudio audio;
};

}  // namespace brambek
