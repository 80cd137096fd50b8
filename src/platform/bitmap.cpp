/*
 * Turns PNG and JPEG files into RGBA bitmaps and back, and prepares photos for saving as JPEG.
 * Decoding first reads the size from the file's header, so that a file that is cut short, of
 * another kind or too large is refused before its pixels get memory. Both encoders share one
 * helper that lets SDL_image write into a string. photoAsJpeg() joins the steps: decode,
 * premultiply, halve until small enough, turn upright, encode. Failures come back as an empty
 * optional or an empty string.
 */
#include "platform/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace brambek {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view pngStart = "\x89PNG\r\n\x1a\n"sv;
constexpr std::string_view jpegStart = "\xff\xd8"sv;
constexpr float photoQuality = 0.9F;

/// 0 beyond the end.
unsigned readNumber(std::string_view bytes, std::size_t at, std::size_t length, bool bigEndian = true) {
    // Lets the parsers follow offsets from the file without checking each one, as a 0 ends their
    // search or fails the size check.
    if (at + length > bytes.size()) return 0;
    unsigned value = 0;
    for (std::size_t i = 0; i < length; ++i) {
        // The most significant byte is taken first. For little-endian the index runs backwards:
        // bytes 2A 00 are read as 00, then 2A, and give 42.
        value = value << 8 | static_cast<unsigned char>(bytes[at + (bigEndian ? i : length - 1 - i)]);
    }
    return value;
}

/// The content of the first segment before the picture data that `wanted` accepts.
template <typename Predicate>
std::string_view findJpegSegment(std::string_view file, Predicate wanted) {
    constexpr unsigned padding = 0xff;
    constexpr unsigned startOfScan = 0xda;
    // A segment is 0xff, a marker, and a two-byte length that counts itself but not the marker.
    // With length 16 the content is the 14 bytes from at + 4, and the next segment starts at at +
    // 18.
    for (std::size_t at = jpegStart.size(); at + 4 <= file.size() && readNumber(file, at, 1) == padding;) {
        const unsigned marker = readNumber(file, at + 1, 1);
        const unsigned length = readNumber(file, at + 2, 2);
        // A marker may be preceded by extra 0xff bytes, so this steps on by one and looks again.
        if (marker == padding) {
            ++at;
            continue;
        }
        // After the start of scan comes compressed data, which has no such lengths to follow. A
        // length below 2 would wrap around in the subtraction below.
        if (marker == startOfScan || length < 2) break;
        if (const std::string_view content = file.substr(at + 4, length - 2); wanted(marker, content)) return content;
        at += 2 + length;
    }
    return {};
}

PixelSize claimedSize(std::string_view file) {
    // Capped at one above the limit, so a huge unsigned value does not turn negative as an int and
    // still counts as too large.
    const auto side = [](unsigned value) { return static_cast<int>(std::min(value, Bitmap::maxSide + 1U)); };
    // The closing chunk must be present as well, which rules out a file that was cut short.
    if (file.starts_with(pngStart) && file.rfind("IEND") != std::string_view::npos) {
        // The signature takes 8 bytes and the length and type of the first chunk 8 more, so the
        // width is at 16 and the height at 20.
        return {side(readNumber(file, 16, 4)), side(readNumber(file, 20, 4))};
    }
    if (file.starts_with(jpegStart) && file.rfind("\xff\xd9") != std::string_view::npos) {
        const std::string_view frame =
            findJpegSegment(file, [](unsigned marker, std::string_view) { return marker >= 0xc0 && marker <= 0xc2; });
        return {side(readNumber(frame, 3, 2)), side(readNumber(frame, 1, 2))};
    }
    return {};
}

/// The Exif orientation, 1 to 8; 1 is upright.
unsigned orientationOf(std::string_view file) {
    constexpr std::string_view exif = "Exif\0\0"sv;
    constexpr unsigned orientationTag = 0x0112;
    constexpr std::size_t entryBytes = 12;
    if (!file.starts_with(jpegStart)) return 1;
    std::string_view tiff = findJpegSegment(file, [&](unsigned, std::string_view s) { return s.starts_with(exif); });
    if (tiff.empty()) return 1;
    tiff.remove_prefix(exif.size());
    // The TIFF header names its byte order, "MM" for big-endian, and everything after it is read
    // that way. The offsets count from this header, hence the prefix removed above.
    const bool bigEndian = tiff.starts_with("MM");
    const std::size_t table = readNumber(tiff, 4, 4, bigEndian);
    for (unsigned i = 0; i < readNumber(tiff, table, 2, bigEndian); ++i) {
        // The table starts with a two-byte count. Each entry holds a tag, a type, a count and,
        // from byte 8, the value; a short value sits at the front of that field in either byte
        // order.
        const std::size_t entry = table + 2 + i * entryBytes;
        if (readNumber(tiff, entry, 2, bigEndian) != orientationTag) continue;
        return std::clamp(readNumber(tiff, entry + 8, 2, bigEndian), 1U, 8U);
    }
    return 1;
}

// Mirrors in stored coordinates first, then swaps the axes for 5 to 8. Orientation 6 on a 4 by 3
// picture gives 3 by 4: the stored top left pixel is read at x 0, y 2 and lands at (2, 0), the top
// right corner, which is a quarter turn clockwise.
Bitmap upright(const Bitmap& stored, unsigned orientation) {
    const bool transposed = orientation >= 5;
    const bool mirrorX = orientation == 2 || orientation == 3 || orientation == 7 || orientation == 8;
    const bool mirrorY = orientation == 3 || orientation == 4 || orientation == 6 || orientation == 7;
    Bitmap result = transposed ? Bitmap(stored.height, stored.width) : Bitmap(stored.width, stored.height);
    for (int y = 0; y < stored.height; ++y) {
        for (int x = 0; x < stored.width; ++x) {
            (transposed ? result.at(y, x) : result.at(x, y)) =
                stored.at(mirrorX ? stored.width - 1 - x : x, mirrorY ? stored.height - 1 - y : y);
        }
    }
    return result;
}

// `save` returns 0 on success and must leave the sink open, because its position is read
// afterwards as the file's length.
template <typename Save>
std::string encode(const Bitmap& bitmap, Save save) {
    // SDL writes to memory only of a fixed size; no encoding comes near twice the raw pixels.
    constexpr std::size_t headerRoom = 4096;
    std::string file(bitmap.pixels.size() * sizeof(Pixel) * 2 + headerRoom, '\0');
    // The surface borrows the bitmap's pixels without copying them, so the bitmap must outlive it.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                           bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || bitmap.pixels.empty()) return {};
    SDL_RWops* sink = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    if (sink == nullptr) return {};
    file.resize(save(surface.get(), sink) == 0 ? static_cast<std::size_t>(SDL_RWtell(sink)) : 0);
    SDL_RWclose(sink);
    file.shrink_to_fit();
    return file;
}

}  // namespace

// Reads only the header, and accepts sides from 1 to maxSide.
std::optional<PixelSize> measureImage(std::string_view file) {
    const PixelSize size = claimedSize(file);
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    if (shorter < 1 || longer > Bitmap::maxSide) return std::nullopt;
    return size;
}

void endDecodingThread() {
    // The error text of a damaged picture is kept per thread, and is freed with threads that SDL itself started.
    SDL_TLSCleanup();
}

std::optional<Bitmap> decodeImage(std::string_view file) {
    if (!measureImage(file)) return std::nullopt;
    // The loaders start themselves on first use, which is not safe on two threads at once; after that they are.
    static std::once_flag started;
    std::call_once(started, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    // The 1 hands the stream to the loader, which closes it even on failure.
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1), SDL_FreeSurface);
    // A palette, or a colour that stands for clear, is honoured only by converting the whole surface.
    if (surface && (SDL_ISPIXELFORMAT_INDEXED(surface->format->format) || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;
    // Converted straight into the bitmap: a picture fresh in memory costs more in page faults than in decoding.
    Bitmap bitmap(surface->w, surface->h);
    // Some surfaces give access to their pixels only while locked, and only a lock that succeeded
    // is undone.
    const bool locked = SDL_LockSurface(surface.get()) == 0;
    const bool converted =
        locked && SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4) == 0;
    if (locked) SDL_UnlockSurface(surface.get());
    if (!converted) return std::nullopt;
    return bitmap;
}

std::string encodePng(const Bitmap& bitmap) {
    return encode(bitmap, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string encodeJpeg(const Bitmap& bitmap, float quality) {
    const int percent = std::clamp(static_cast<int>(quality * 100 + 0.5F), 1, 100);
    return encode(bitmap,
                  [&](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, percent); });
}

void premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255, which is
        // 100.
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void unpremultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        // Opaque pixels would not change, and alpha 0 would divide by zero.
        if (pixel.a == 255 || pixel.a == 0) continue;
        const auto scaled = [&](int channel) {
            // Rounding loses a little: 100 at alpha 128 gives 25564 / 128, which is 199 and not
            // the 200 it came from. The cap holds a channel that is larger than its alpha.
            return static_cast<std::uint8_t>(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

// Averages blocks of 2 by 2. A side of 1 stays 1 and its pixels count twice; a longer odd side
// loses its last row or column, so 5 becomes 2. Colours should be premultiplied, or clear pixels
// would tint their neighbours.
Bitmap halved(const Bitmap& bitmap) {
    Bitmap half(std::max(1, bitmap.width / 2), std::max(1, bitmap.height / 2));
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = &bitmap.at(0, 2 * y);
        const Pixel* lower = &bitmap.at(0, std::min(2 * y + 1, bitmap.height - 1));
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, bitmap.width - 1);
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                const int sum =
                    upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel;
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            half.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

// Halves until the longer side fits: 4000 with a limit of 1500 goes to 2000, then 1000. `maxSide`
// must be at least 1, as no side gets smaller than that.
std::optional<std::string> photoAsJpeg(std::string_view file, int maxSide) {
    std::optional<Bitmap> photo = decodeImage(file);
    if (!photo) return std::nullopt;
    // Needed for the averaging in halved(). JPEG keeps no alpha, so clear parts come out as if
    // over black.
    premultiply(*photo);
    while (std::max(photo->width, photo->height) > maxSide) photo = halved(*photo);
    // The orientation is read from the file, since the bitmap does not carry it. Turning after the
    // halving moves fewer pixels.
    std::string jpeg = encodeJpeg(upright(*photo, orientationOf(file)), photoQuality);
    if (jpeg.empty()) return std::nullopt;
    return jpeg;
}

}  // namespace brambek
