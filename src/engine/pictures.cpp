#include "engine/pictures.h"

#include <array>
#include <map>
#include <optional>

#include "base/problems.h"

namespace brambek {
namespace {

/// A card's size, since most pictures that can go missing are cards, backs and boards that were not downloaded.
constexpr PixelSize placeholderSize{160, 250};
constexpr std::size_t folderCount = 4;

/// A plain rectangle in the default fill, as a shape would be; a tint colours it as it colours a shape.
Bitmap placeholder() {
    return Bitmap(placeholderSize.width, placeholderSize.height, Pixel{255, 255, 255, 255});
}

void becomePlaceholder(Texture& texture) {
    texture.isPlaceholder = true;
    texture.pixels = placeholderSize;
    texture.size = Vec2{placeholderSize.width, placeholderSize.height};
}

constexpr std::string_view twiceSuffix = "@2x";

struct Found {
    std::string file;
    float pixelsPerUnit;
};

}  // namespace

struct Pictures::State {
    std::optional<Found> find(std::string_view path, Folder folder) const {
        for (const std::string_view ending : {".png", ".jpg", ".jpeg"}) {
            if (path.ends_with(ending)) return find(path.substr(0, path.size() - ending.size()), ending, folder);
        }
        if (auto png = find(path, ".png", folder)) return png;
        return find(path, ".jpg", folder);
    }

    /// Either of the two files will do where the other is missing.
    std::optional<Found> find(std::string_view stem, std::string_view ending, Folder folder) const {
        if (stem.ends_with(twiceSuffix) && !doubled) {
            // A name of the "@2x" file keeps that file's size, but a single surface is better served by the file of
            // half as many pixels: it costs a quarter to decode and to draw, and lies on the pixels.
            const std::string single = std::string(stem.substr(0, stem.size() - twiceSuffix.size())).append(ending);
            if (files.exists(single, folder)) return Found{files.path(single, folder), 0.5f};
        }
        for (const bool twice : {doubled, !doubled}) {
            const std::string name = std::string(stem).append(twice ? "@2x" : "").append(ending);
            if (files.exists(name, folder)) return Found{files.path(name, folder), twice ? 2.0f : 1.0f};
        }
        return std::nullopt;
    }

    std::shared_ptr<Texture> read(std::string_view path, Folder folder) const {
        auto texture = std::make_shared<Texture>();
        texture->path = path;
        texture->folder = folder;
        const auto found = find(path, folder);
        auto content = found ? readWholeFile(found->file) : std::nullopt;
        const auto pixels = content ? measureImage(*content) : std::nullopt;
        if (!pixels) {
            becomePlaceholder(*texture);
            problems.report((found ? "damaged picture: " : "missing picture: ") + texture->path);
            return texture;
        }
        texture->pixels = *pixels;
        texture->size = Vec2{pixels->width, pixels->height} / found->pixelsPerUnit;
        texture->file = found->file;
        if (folder != Folder::resource) texture->content = std::move(*content);
        return texture;
    }

    /// Names come from outside too, so entries must not pile up for ever.
    void sweep() {
        constexpr std::size_t loadsBetweenSweeps = 256;
        if (++loads % loadsBetweenSweeps != 0) return;
        for (auto& textures : shared) std::erase_if(textures, [](const auto& entry) { return entry.second.expired(); });
    }

    template <class Visit>
    void forEachInUse(Visit visit) const {
        for (const auto& textures : shared) {
            for (const auto& entry : textures) {
                if (const auto texture = entry.second.lock()) visit(*texture);
            }
        }
    }

    auto& sharedIn(Folder folder) { return shared[static_cast<std::size_t>(folder)]; }

    Files& files;
    Problems& problems;
    bool doubled;
    std::array<std::map<std::string, std::weak_ptr<Texture>, std::less<>>, folderCount> shared{};
    std::size_t loads = 0;
    int aheadHolders = 0;
    std::unique_ptr<DecodingAhead> ahead;
};

Pictures::Pictures(Files& files, Problems& problems, bool doubled) : state_(new State{files, problems, doubled}) {}

Pictures::~Pictures() = default;

std::shared_ptr<Texture> Pictures::load(std::string_view path, Folder folder) {
    auto& textures = state_->sharedIn(folder);
    const auto entry = textures.find(path);
    auto known = entry != textures.end() ? entry->second.lock() : nullptr;
    if (known && folder == Folder::resource) return known;

    // In the writable folders the file is looked at again, in case it has been replaced.
    auto fresh = state_->read(path, folder);
    if (known && known->content == fresh->content) return known;
    state_->sweep();
    textures.insert_or_assign(std::string(path), fresh);
    if (state_->ahead) state_->ahead->start(fresh);
    return fresh;
}

bool Pictures::exists(std::string_view path, Folder folder) const {
    return state_->find(path, folder).has_value();
}

void Pictures::forget(std::string_view path, Folder folder) {
    state_->sharedIn(folder).erase(std::string(path));
}

std::optional<Bitmap> Pictures::decode(const Texture& texture) const {
    if (texture.isPlaceholder) return placeholder();
    return decodeImage(texture.content.empty() ? readWholeFile(texture.file).value_or("") : texture.content);
}

Bitmap Pictures::damaged(const Texture& texture) {
    state_->problems.report("damaged picture: " + texture.path);
    // Through the one shared under its path, which it is unless its file has been replaced since. From now on it is
    // loaded, measured and drawn as a placeholder.
    const auto& textures = state_->sharedIn(texture.folder);
    const auto entry = textures.find(texture.path);
    if (const auto known = entry != textures.end() ? entry->second.lock() : nullptr; known.get() == &texture)
        becomePlaceholder(*known);
    return placeholder();
}

void Pictures::holdDecodingAhead(DecodingAhead::Decode decode) {
    if (state_->aheadHolders++ == 0) state_->ahead = std::make_unique<DecodingAhead>(std::move(decode));
}

void Pictures::releaseDecodingAhead() {
    if (--state_->aheadHolders == 0) state_->ahead.reset();
}

DecodingAhead::Taken Pictures::takeDecoded(const Texture& texture, bool wait) {
    return state_->ahead ? state_->ahead->take(texture, wait) : DecodingAhead::Taken{};
}

bool Pictures::takeBackDecoding(const Texture& texture) {
    return state_->ahead && state_->ahead->takeBack(texture);
}

void Pictures::ageDecoded() {
    if (state_->ahead) state_->ahead->age();
}

std::size_t Pictures::count() const {
    std::size_t total = 0;
    state_->forEachInUse([&](const Texture&) { ++total; });
    return total;
}

std::size_t Pictures::memoryUsed() const {
    std::size_t bytes = 0;
    state_->forEachInUse(
        [&](const Texture& texture) { bytes += sizeof(Pixel) * texture.pixels.width * texture.pixels.height; });
    return bytes;
}

}  // namespace brambek
