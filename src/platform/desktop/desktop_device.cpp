/*
 * Gathers facts about the computer, and serves the clipboard, links and photo picking through SDL,
 * the window and the file chooser. Picking spans many polls: `pickPhoto` keeps the destination and
 * callback, `poll` watches the chooser and dropped files, and `finishPicking` stores the photo and
 * reports once. A set `photoDone_` means that a pick is pending; it can outlast the chooser, and
 * then a dropped file ends it.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fmt/format.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/desktop/file_chooser.h"
#include "platform/desktop/window.h"
#include "platform/files.h"

namespace brambek {
namespace {

constexpr std::uintmax_t photoMaxBytes = 64 << 20;

std::string firstLineOf(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

/// Reads a locale's name such as "ru_RU.UTF-8".
void readLocale(DeviceFacts& facts) {
    // The first variable that is set and not empty decides; the later ones are not consulted.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        // Cuts off the encoding and any modifier: "ru_RU.UTF-8" becomes "ru_RU", then language
        // "ru" and country "RU". A bare "de" leaves the country as it was.
        const std::string_view name(value, std::strcspn(value, ".@"));
        if (name == "C" || name == "POSIX") return;
        const std::size_t split = name.find('_');
        facts.language = name.substr(0, split);
        if (split != std::string_view::npos) facts.country = name.substr(split + 1);
        return;
    }
}

/// Empty when it cannot be read.
std::string readPhoto(const std::string& path) {
    std::error_code error;
    // On an error the size comes back as the largest possible number, so a missing file is turned
    // away here too.
    if (std::filesystem::file_size(path, error) > photoMaxBytes) return {};
    return readWholeFile(path).value_or("");
}

}  // namespace

DeviceFacts desktopFacts() {
    DeviceFacts facts;
    if (std::string model = firstLineOf("/sys/class/dmi/id/product_name"); !model.empty())
        facts.model = std::move(model);
    if (utsname system{}; ::uname(&system) == 0) facts.systemVersion = system.release;
    readLocale(facts);
    return facts;
}

DesktopDevice::DesktopDevice(Window& window, DeviceFacts facts) : window_(window), facts_(std::move(facts)) {}

DesktopDevice::~DesktopDevice() = default;

std::int64_t DesktopDevice::heapBytes() const {
    const struct mallinfo2 heap = ::mallinfo2();
    // Blocks in use within the arenas, plus the large ones that malloc maps separately.
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

void DesktopDevice::setClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

std::string DesktopDevice::clipboard() const {
    return window_.clipboard();
}

void DesktopDevice::vibrate() {
    window_.askForAttention();
}

bool DesktopDevice::openUrl(const std::string& address) {
    return isWebAddress(address) && SDL_OpenURL(address.c_str()) == 0;
}

void DesktopDevice::pickPhoto(std::string destination, std::function<void(PhotoChoice)> done) {
    // Wrapping nests: after three calls in a row, the first two callers hear `cancelled` and the
    // third gets the real choice.
    if (photoDone_) {
        // One dialog is enough: the earlier caller hears of its cancellation when this one is answered.
        done = [earlier = std::move(photoDone_), done = std::move(done)](PhotoChoice choice) {
            earlier(PhotoChoice::cancelled);
            done(choice);
        };
    }
    photoDestination_ = std::move(destination);
    photoDone_ = std::move(done);
    // A chooser that is already open serves the new request, and its file goes to the new
    // destination.
    if (!chooser_)
        chooser_ = std::make_unique<FileChooser>(facts_.language == "ru" ? "Выберите фото" : "Choose a photo");
}

void DesktopDevice::poll() {
    // Asked before the check for a pending pick, so a drop is collected even when nobody waits for
    // it.
    const std::optional<std::string> dropped = window_.takeDroppedFile();
    if (!photoDone_) return;
    if (dropped) return finishPicking(dropped);
    if (!chooser_) return;
    switch (chooser_->poll()) {
        case FileChooser::State::open: break;
        // The path is copied into a temporary optional here, so it survives the reset of the
        // chooser in `finishPicking`.
        case FileChooser::State::chosen: finishPicking(chooser_->path()); break;
        case FileChooser::State::cancelled: finishPicking(std::nullopt); break;
        case FileChooser::State::unavailable:
            // The callback stays set, so the pick goes on and a dropped file can still complete
            // it.
            chooser_.reset();
            window_.showHint(facts_.language == "ru" ? "перетащите фото в это окно" : "drop a photo on this window");
            break;
    }
}

void DesktopDevice::finishPicking(const std::optional<std::string>& path) {
    const PhotoChoice choice = path ? storePhoto(readPhoto(*path), photoDestination_) : PhotoChoice::cancelled;
    chooser_.reset();
    window_.showHint("");
    // Cleared before the call, so a callback that starts another pick is not taken for one still
    // pending.
    std::exchange(photoDone_, nullptr)(choice);
}

}  // namespace brambek
