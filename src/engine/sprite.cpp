/*
 * Plays a sequence by choosing a sheet frame from the number of game frames counted since the
 * start. `setSequence` turns each sequence into an explicit frame list, which is never empty, and
 * playback relies on that. Pausing keeps the count, while reaching the end resets it.
 */
#include "engine/sprite.h"

#include "engine/stage.h"

namespace brambek {
namespace {

int firstFrameOf(const Sequence& sequence) {
    return sequence.frames.empty() ? sequence.start : sequence.frames.front();
}

}  // namespace

Sprite::Sprite(Stage& stage, std::shared_ptr<const Sheet> sheet, Sequence sequence)
    : Picture(stage, std::move(sheet), firstFrameOf(sequence)) {
    setSequence(std::move(sequence));
    onFrame([this] { advance(); });
}

void Sprite::setSequence(Sequence sequence) {
    sequence_ = std::move(sequence);
    if (sequence_.frames.empty()) {
        // Frames count from 1, so a sheet of 10 with a start of 4 gives 7 frames, 4 to 10.
        const int toSheetEnd = static_cast<int>(sheet()->frames.size()) - sequence_.start + 1;
        const int count = std::max(1, sequence_.count > 0 ? sequence_.count : toSheetEnd);
        for (int i = 0; i < count; ++i) sequence_.frames.push_back(sequence_.start + i);
    }
    ticks_ = 0;
    playing_ = false;
    setFrame(sequence_.frames.front());
}

void Sprite::play() {
    if (ticks_ == 0) setFrame(sequence_.frames.front());
    playing_ = true;
}

void Sprite::advance() {
    if (!playing_) return;
    const auto count = std::ssize(sequence_.frames);
    const double frameTime = sequence_.time > 0 ? sequence_.time / static_cast<double>(count) : Stage::frameMs;
    // The tolerance keeps a rounding error from holding a frame back. At 1000 ms for 4 frames, 600
    // ms gives step 2.
    const auto step = static_cast<std::int64_t>(++ticks_ * Stage::frameMs / frameTime + timeTolerance);
    if (sequence_.loopCount <= 0 || step < count * sequence_.loopCount) return setFrame(sequence_.frames[step % count]);

    setFrame(sequence_.frames.back());
    // Reset before the signal, so that a listener can call `play` to start again.
    ticks_ = 0;
    playing_ = false;
    ended.emit();
}

}  // namespace brambek
