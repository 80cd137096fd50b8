#include "platform/desktop/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

namespace brambek {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
constexpr int channels = 32;

/// The system's sound libraries write pages to standard error when they find no card.
class MutedErrorStream {
public:
    MutedErrorStream() : saved_(::dup(STDERR_FILENO)) {
        const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0) ::dup2(sink, STDERR_FILENO);
        ::close(sink);
    }
    MutedErrorStream(const MutedErrorStream&) = delete;
    ~MutedErrorStream() {
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }

private:
    int saved_;
};

/// With a null driver, SDL picks one.
bool openMixer(const char* driver) {
    if (driver != nullptr) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

MixerAudio::MixerAudio() {
    const MutedErrorStream muted;
    // The driver that plays to nowhere still decodes, so damaged files are found on any machine.
    open_ = openMixer(nullptr) || openMixer("dummy");
    if (open_) Mix_AllocateChannels(channels);
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    for (Mix_Chunk* sound : sounds_) Mix_FreeChunk(sound);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<SoundId> MixerAudio::load(const std::string& path) {
    Mix_Chunk* sound = open_ ? Mix_LoadWAV(path.c_str()) : nullptr;
    if (open_ && sound == nullptr) return std::nullopt;
    sounds_.push_back(sound);
    return static_cast<SoundId>(sounds_.size() - 1);
}

void MixerAudio::play(SoundId sound) {
    constexpr int anyChannel = -1;
    if (open_) Mix_PlayChannel(anyChannel, sounds_.at(static_cast<std::size_t>(sound)), 0);
}

}  // namespace brambek
