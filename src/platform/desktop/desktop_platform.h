/// The real platform of a Linux desktop, in one piece.
#pragma once

#include "platform/clock.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/posix_tcp.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace brambek {

// Builds and owns the desktop's services and hands them out together as one `Platform`. That
// result refers to the members here, so it must not outlive this object, and the window must
// outlive both because the device keeps a reference to it.
struct DesktopPlatform {
    DesktopPlatform(Window& window, FolderPaths folders, DeviceFacts facts = desktopFacts())
        : files(std::move(folders)), device(window, std::move(facts)) {}

    Platform platform() { return {clock, files, http, tcp, device, audio}; }

    SystemClock clock;
    Files files;
    CurlHttp http;
    PosixTcp tcp;
    DesktopDevice device;
    MixerAudio audio;
};

}  // namespace brambek
