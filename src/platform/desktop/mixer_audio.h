/// Sound through SDL_mixer. Without a sound card everything works, silently.
#pragma once

#include <vector>

#include "platform/audio.h"

struct Mix_Chunk;

namespace brambek {

class MixerAudio final : public Audio {
public:
    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    std::optional<SoundId> load(const std::string& path) override;
    void play(SoundId sound) override;

private:
    bool open_ = false;
    std::vector<Mix_Chunk*> sounds_;
};

}  // namespace brambek
