/// The picture files in use. Sizes are known at once; pixels are read when something is first drawn.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "engine/decoding.h"
#include "platform/bitmap.h"
#include "platform/files.h"

namespace brambek {

class Problems;

struct Texture : std::enable_shared_from_this<Texture> {
    /// As it was asked for.
    std::string path;
    Folder folder = Folder::resource;
    /// The natural size in content units, which is half the pixels where an "@2x" file stands in for the one asked for.
    Vec2 size;
    /// The file is missing or damaged, and a placeholder of a card's size is drawn instead. A file whose header reads
    /// but whose pixels do not becomes one when it is decoded, and takes the placeholder's size then.
    bool isPlaceholder = false;

    PixelSize pixels;
    /// The full path of the file that was found.
    std::string file;
    /// Outside the resource folder a file may be gone by the time it is drawn, so its content is kept.
    std::string content;
};

class Pictures {
public:
    /// With `doubled`, "name@2x.png" is taken for "name.png" where there is one.
    Pictures(Files& files, Problems& problems, bool doubled);
    ~Pictures();

    /// Never null; shared by path and released with its last holder. A path without an ending means PNG, else JPEG.
    std::shared_ptr<Texture> load(std::string_view path, Folder folder = Folder::resource);
    /// Whether `load` would find a picture. A missing one is no problem here.
    bool exists(std::string_view path, Folder folder = Folder::resource) const;
    /// The file has been replaced: the next `load` reads it anew.
    void forget(std::string_view path, Folder folder);

    /// The texture's pixels, decoded anew; nothing where the file turns out to be damaged. Safe on any thread, since
    /// it reports nothing.
    std::optional<Bitmap> decode(const Texture& texture) const;
    /// What is drawn for a picture that `decode` found damaged. Reports it, and makes the texture a placeholder from
    /// now on, as if its file had been damaged from the start.
    Bitmap damaged(const Texture& texture);

    /// While held, each picture is decoded into what `decode` makes of it as soon as it is loaded, off the game's
    /// thread, rather than on the frame that first draws it. Every renderer holds it while it lives; it goes, with
    /// what it has not handed over, when the last lets go.
    void holdDecodingAhead(DecodingAhead::Decode decode);
    void releaseDecodingAhead();
    /// See `DecodingAhead::take`; absent when nothing is decoded ahead.
    DecodingAhead::Taken takeDecoded(const Texture& texture, bool wait);
    /// See `DecodingAhead::takeBack`.
    bool takeBackDecoding(const Texture& texture);
    /// Once a drawn frame.
    void ageDecoded();

    std::size_t count() const;
    std::size_t memoryUsed() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace brambek
