/// The picture files in use. Sizes are known at once; pixels are read when something is first drawn.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "platform/files.h"

namespace brambek {

class Problems;

struct Texture {
    /// As it was asked for.
    std::string path;
    Folder folder = Folder::resource;
    /// The natural size in content units, which is half the pixels of an "@2x" file.
    Vec2 size;
    /// The file is missing or damaged, and a placeholder of a card's size is drawn instead.
    bool isPlaceholder = false;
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

    std::size_t count() const;
    std::size_t memoryUsed() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace brambek
