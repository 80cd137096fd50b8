/// A picture file that holds many frames.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/geometry.h"

namespace brambek {

struct Texture;

struct SheetFrame {
    /// Where it lies in the sheet, in the units of `Sheet::contentSize`.
    Rect area;
    /// Its size before the transparent margins were trimmed off, and where `area` lay within that.
    Vec2 sourceSize;
    Vec2 sourceOffset;
};

/// Frames count from 1.
struct Sheet {
    std::shared_ptr<Texture> texture;
    Vec2 contentSize;
    std::vector<SheetFrame> frames;
    std::map<std::string, int, std::less<>> frameIndex;
};

}  // namespace brambek
