#pragma once
/// The bank of short sounds, which plays only while sound is switched on.

#include <optional>
#include <string_view>

#include "platform/audio.h"

namespace brambek {

class Files;
class Problems;

/// Empty when the file could not be loaded.
using Sound = std::optional<SoundId>;

class Sounds {
    Audio& audio_;
    const Files& files_;
    Problems& problems_;

public:
    Sounds(Audio& audio, const Files& files, Problems& problems);

    /// For a feature's own sounds, by their path in the resource folder. Load each once.
    Sound load(std::string_view path);
    void play(Sound sound);

    const Sound win = load("sounds/win.mp3");
    const Sound lose = load("sounds/lose.mp3");
    const Sound button = load("sounds/button.mp3");
    const Sound shuffle = load("sounds/shuffle.mp3");
    const Sound place = load("sounds/place_card.mp3");

    bool soundsEnabled = false;
};

}  // namespace brambek
