/// A picture that runs through frames of its sheet.
#pragma once

#include <vector>

#include "engine/picture.h"

namespace brambek {

struct Sequence {
    /// Either `count` frames from `start` on (0: to the sheet's end), or the listed `frames`.
    int start = 1;
    int count = 0;
    std::vector<int> frames;
    /// Milliseconds for one pass; 0 shows each frame for one frame of the game.
    int time = 0;
    int loopCount = endless;
};

class Sprite : public Picture {
public:
    /// Stands on the sequence's first frame until `play`.
    Sprite(Stage& stage, std::shared_ptr<const Sheet> sheet, Sequence sequence = {});

    /// Stops, and shows the first frame of `sequence`.
    void setSequence(Sequence sequence);
    /// Goes on after a pause; starts again after the end.
    void play();
    void pause() { playing_ = false; }

    /// The last pass is over; the last frame stays.
    Signal<> ended;

private:
    void advance();

    Sequence sequence_;
    int ticks_ = 0;
    bool playing_ = false;
};

}  // namespace brambek
