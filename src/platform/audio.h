/// Short sounds, held whole in memory and mixed with each other and with other programs.
#pragma once

#include <optional>
#include <string>

namespace brambek {

enum class SoundId : int {};

class Audio {
public:
    virtual ~Audio() = default;

    /// Loads the file at a full path. Nothing when it is missing or damaged; the lack of a sound card is no failure.
    virtual std::optional<SoundId> load(const std::string& path) = 0;
    /// Plays it once on any free channel, at full volume.
    virtual void play(SoundId sound) = 0;
};

}  // namespace brambek
