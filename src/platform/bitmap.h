/// Pixels in memory, and the PNG and JPEG files that hold them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brambek {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Rows from the top. Alpha is straight unless a function says otherwise.
struct Bitmap {
    /// A file that claims more on a side is taken to be damaged.
    static constexpr int maxSide = 8192;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// The size of a PNG or JPEG, found without decoding it. Nothing for any other content, and for a file cut short.
std::optional<PixelSize> measureImage(std::string_view file);
std::optional<Bitmap> decodeImage(std::string_view file);
/// Frees what decoding keeps for a thread. A thread of our own that decoded calls this as it ends.
void endDecodingThread();
/// Empty when it fails.
std::string encodePng(const Bitmap& bitmap);
/// `quality` runs from 0 to 1. Alpha is ignored. Empty when it fails.
std::string encodeJpeg(const Bitmap& bitmap, float quality);

void premultiply(Bitmap& bitmap);
void unpremultiply(Bitmap& bitmap);
/// Half the width and height, rounded down, each pixel the mean of four.
Bitmap halved(const Bitmap& bitmap);

/// A camera's picture as a JPEG fit to be sent: upright, at most `maxSide` pixels on a side, and without the
/// place and time that the camera wrote into it.
std::optional<std::string> photoAsJpeg(std::string_view file, int maxSide);

}  // namespace brambek
