/// Pictures decoded ahead of the frame that first draws them, on a small pool of threads.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "platform/bitmap.h"

namespace brambek {

struct Texture;

class DecodingAhead {
public:
    /// Ready to upload; nothing where the file turns out to be damaged. Called on the pool's threads.
    using Decode = std::function<std::optional<Bitmap>(const Texture&)>;

    /// The game shares the machine, so the pool is small. A queue or a store that is full refuses more, and those
    /// pictures are decoded when first drawn, as they would be without this.
    static constexpr int threads = 3;
    static constexpr std::size_t mostQueued = 256;
    static constexpr std::size_t mostBytes = std::size_t{64} << 20;
    /// A decoded picture that nobody asks for in this many drawn frames is let go.
    static constexpr int framesKept = 120;

    explicit DecodingAhead(Decode decode);
    /// Drops what has not begun, and waits for what has.
    ~DecodingAhead();
    /// Drops what has not begun and refuses more; what has begun goes on to its end, which the destructor awaits.
    void stop();
    DecodingAhead(const DecodingAhead&) = delete;
    DecodingAhead& operator=(const DecodingAhead&) = delete;

    /// False when there is no room for it.
    bool start(const std::shared_ptr<const Texture>& texture);

    struct Taken {
        enum class Kind { absent, inFlight, ready } kind = Kind::absent;
        /// When ready: nothing for a damaged file.
        std::optional<Bitmap> bitmap;
    };
    /// The pixels, once, when they are ready. `absent` tells the caller to decode the picture itself: it was never
    /// started here, was let go, or, with `wait`, had not begun. With `wait`, one that is being decoded is waited for.
    Taken take(const Texture& texture, bool wait);
    /// Takes a picture back from the queue before it has begun, for the caller to decode itself; false where it was
    /// not queued.
    bool takeBack(const Texture& texture);
    /// Once a drawn frame: lets go of what has waited too long, or whose texture has gone.
    void age();
    /// Pictures queued, being decoded or ready.
    std::size_t count() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace brambek
