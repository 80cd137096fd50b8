/*
 * Loads sounds and plays them while sound is on; a failed load is reported once, and playing its
 * empty result does nothing.
 */
#include "shell/sounds.h"

#include "base/problems.h"
#include "platform/files.h"

namespace brambek {

// The header's ready-made sounds call `load` during construction, so these references must stay
// declared ahead of them.
Sounds::Sounds(Audio& audio, const Files& files, Problems& problems)
    : audio_(audio), files_(files), problems_(problems) {}

Sound Sounds::load(std::string_view path) {
    const Sound sound = audio_.load(files_.path(path, Folder::resource));
    if (!sound) problems_.report(fmt::format("missing or damaged sound {}", path));
    return sound;
}

void Sounds::play(Sound sound) {
    if (soundsEnabled && sound) audio_.play(*sound);
}

}  // namespace brambek
