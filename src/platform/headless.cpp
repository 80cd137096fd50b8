/*
 * Stands in for the platform with objects that work in memory and answer from preset members.
 * Requests and photo picks are queued when asked for and answered in `poll`, so a caller sees the
 * same delay as with real services. Sockets are closed from birth, and sounds are checked on
 * loading but only noted on playing.
 */
#include "platform/headless.h"

#include <utility>

#include "platform/files.h"

namespace brambek {
namespace {

constexpr const char* noNetwork = "the network is unreachable";
constexpr std::size_t soundsRemembered = 256;

/// Nothing is decoded: a WAV must be as long as it claims, and an MP3 must begin with a tag or a frame.
bool looksLikeSound(std::string_view file) {
    constexpr std::size_t shortest = 44;
    constexpr std::size_t riffHeader = 8;
    // Also keeps the reads of bytes 0 to 7 below in range.
    if (file.size() < shortest) return false;
    // Without the cast, a byte such as 0xff could turn negative and spoil both the comparison and
    // the sum.
    const auto byte = [file](std::size_t at) -> std::size_t { return static_cast<unsigned char>(file[at]); };
    if (!file.starts_with("RIFF")) return file.starts_with("ID3") || (byte(0) == 0xff && byte(1) >= 0xe0);
    // The size is little-endian and leaves out the first eight bytes: a claim of 100 needs a file
    // of at least 108. Bytes after the claimed end are accepted.
    return riffHeader + (byte(4) | byte(5) << 8 | byte(6) << 16 | byte(7) << 24) <= file.size();
}

class FailedSocket final : public TcpSocket {
public:
    State state() override { return State::closed; }
    std::size_t send(std::string_view) override { return 0; }
    std::size_t receive(std::string&, std::size_t) override { return 0; }
    std::string error() const override { return noNetwork; }
};

}  // namespace

RequestId ScriptedHttp::start(HttpRequest request, Callback done) {
    open_.emplace(++lastId_, Exchange{std::move(request), std::move(done)});
    return lastId_;
}

void ScriptedHttp::poll() {
    // Callbacks change the map, so the walk goes by id; what they start waits for the next poll.
    const RequestId newest = lastId_;
    for (auto next = open_.begin(); next != open_.end() && next->first <= newest;) {
        const RequestId id = next->first;
        const auto response = respond ? respond(next->second.request) : HttpResponse::failure(noNetwork);
        // Without a response the exchange stays in the map for the next poll.
        if (response) {
            // The exchange leaves the map before its callback runs, so the callback may cancel any
            // id, even its own. The result is empty if the responder has cancelled the request.
            const auto ended = open_.extract(id);
            if (ended && ended.mapped().done) ended.mapped().done(*response);
        }
        // Searches anew by id, since an erased entry would leave the old iterator dangling.
        next = open_.upper_bound(id);
    }
}

std::unique_ptr<TcpSocket> OfflineTcp::connect(const std::string&, int) {
    return std::make_unique<FailedSocket>();
}

std::optional<SoundId> SilentAudio::load(const std::string& path) {
    // A file that cannot be read counts as empty and so fails the length check.
    if (!looksLikeSound(readWholeFile(path).value_or(""))) return std::nullopt;
    paths_.push_back(path);
    // The id is the index in `paths_`; loading a path twice gives two ids.
    return static_cast<SoundId>(paths_.size() - 1);
}

void SilentAudio::play(SoundId sound) {
    if (played.size() == soundsRemembered) played.erase(played.begin());
    // An id that `load` never gave makes `at` throw.
    played.push_back(paths_.at(static_cast<std::size_t>(sound)));
}

bool ScriptedDevice::openUrl(const std::string& address) {
    if (!isWebAddress(address)) return false;
    openedUrls.push_back(address);
    return true;
}

void ScriptedDevice::pickPhoto(std::string destination, std::function<void(PhotoChoice)> done) {
    // `photo` is looked at when the call runs in `poll`, not now. The call holds `this`, so the
    // device must stay where it is until then.
    due_.emplace_back([this, destination = std::move(destination), done = std::move(done)] {
        done(photo ? storePhoto(*photo, destination) : PhotoChoice::cancelled);
    });
}

void ScriptedDevice::poll() {
    // The list is emptied first, so a pick made inside a callback waits for the next poll and
    // cannot disturb this loop.
    for (const auto& call : std::exchange(due_, {})) call();
}

}  // namespace brambek
