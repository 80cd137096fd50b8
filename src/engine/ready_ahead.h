/// What the start readies before the first screen comes: the ways of drawing that the game's screens use, and that
/// screen's pictures, so that none of them is paid for when a screen opens. The renderer does the work as the pace
/// allows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/way.h"

namespace brambek {

class Pictures;
struct Texture;

class ReadyAhead {
public:
    enum class Pace {
        /// None: the screen moves, and no frame may take longer for it.
        hold,
        /// The screen stands still, so a frame may take longer.
        still,
        /// The first screen has come. What is left is readied as a screen meets it, one a frame.
        done,
    };

    explicit ReadyAhead(Pictures& pictures) : pictures_(pictures) {}

    /// Adds to what is readied, in this order.
    void add(std::vector<Way> ways, std::vector<std::string> picturePaths);
    const std::vector<Way>& ways() const { return ways_; }
    /// Loaded when first asked for, which is by a renderer, so that they are decoded ahead. Held until released.
    const std::vector<std::shared_ptr<Texture>>& pictures();
    /// Lets go of the pictures; those that a screen holds stay.
    void releasePictures();

    Pace pace = Pace::hold;

private:
    Pictures& pictures_;
    std::vector<Way> ways_;
    std::vector<std::string> paths_;
    std::vector<std::shared_ptr<Texture>> held_;
};

/// A list of ways, one a line as `Way::text` writes them; `#` begins a comment. Reports each line that it cannot read.
std::vector<Way> parseWays(std::string_view text, std::vector<std::string>& faults);

}  // namespace brambek
