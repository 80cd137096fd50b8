/*
 * Decodes pictures on worker threads and holds the bitmaps until they are collected. An entry made
 * by start goes from queued through decoding to ready in work; take then hands over the bitmap and
 * drops the entry, and age drops those left uncollected. One mutex guards the entries, the queue
 * and the byte count, and a worker lets go of it while it decodes. The public methods only forward
 * to State.
 */
#include "engine/decoding.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/pictures.h"

namespace brambek {
namespace {

// Reckoned from the texture's dimensions, so that start can refuse a picture before it is decoded.
std::size_t bytesOf(const Texture& texture) {
    return sizeof(Pixel) * static_cast<std::size_t>(texture.pixels.width) * texture.pixels.height;
}

}  // namespace

struct DecodingAhead::State {
    enum class Step { queued, decoding, ready };
    struct Entry {
        std::weak_ptr<const Texture> texture;
        std::uint64_t id = 0;
        Step step = Step::queued;
        std::optional<Bitmap> bitmap;
        std::size_t bytes = 0;
        int framesWaited = 0;
    };

    explicit State(Decode decode) : decode(std::move(decode)) {}
    ~State() { stop(); }

    void stop();
    bool start(const std::shared_ptr<const Texture>& texture);
    Taken take(const Texture& texture, bool wait);
    bool takeBack(const Texture& texture);
    void age();
    std::size_t count() const;
    void work(const std::stop_token& stop);
    /// The entry of that very texture, not of one that had its address before it.
    Entry* find(const Texture& texture);
    void erase(const Texture* key);

    Decode decode;
    mutable std::mutex mutex;
    std::condition_variable_any changed;
    std::unordered_map<const Texture*, Entry> entries;
    std::deque<const Texture*> queue;
    // The sum of `bytes` over all entries, counted from the moment of queueing, so whatever
    // removes an entry must subtract its share.
    std::size_t bytesHeld = 0;
    std::uint64_t lastId = 0;
    bool stopped = false;
    /// Last, so that they are joined before the rest goes.
    std::vector<std::jthread> pool;
};

DecodingAhead::DecodingAhead(Decode decode) : state_(std::make_unique<State>(std::move(decode))) {}

DecodingAhead::~DecodingAhead() = default;

void DecodingAhead::stop() {
    state_->stop();
}

bool DecodingAhead::start(const std::shared_ptr<const Texture>& texture) {
    return state_->start(texture);
}

DecodingAhead::Taken DecodingAhead::take(const Texture& texture, bool wait) {
    return state_->take(texture, wait);
}

bool DecodingAhead::takeBack(const Texture& texture) {
    return state_->takeBack(texture);
}

void DecodingAhead::age() {
    state_->age();
}

std::size_t DecodingAhead::count() const {
    return state_->count();
}

void DecodingAhead::State::stop() {
    {
        const std::scoped_lock lock(mutex);
        stopped = true;
        // The member queue is emptied first because erase also removes the key from it, which
        // would disturb a loop running over it.
        for (const Texture* key : std::exchange(queue, {})) erase(key);
    }
    for (std::jthread& thread : pool) thread.request_stop();
    changed.notify_all();
}

bool DecodingAhead::State::start(const std::shared_ptr<const Texture>& texture) {
    const std::scoped_lock lock(mutex);
    if (stopped) return false;
    if (find(*texture)) return true;
    const std::size_t bytes = bytesOf(*texture);
    // The byte limit may be reached but not passed: with 60 MiB held, a picture of 4 MiB is taken
    // and one of 8 MiB refused.
    if (queue.size() >= mostQueued || bytesHeld + bytes > mostBytes) return false;
    // An entry may remain from a texture that has gone and had the same address. Overwriting it
    // would leave its bytes counted and its key in the queue.
    erase(texture.get());
    entries[texture.get()] = {.texture = texture, .id = ++lastId, .bytes = bytes};
    bytesHeld += bytes;
    queue.push_back(texture.get());
    // The threads start with the first picture, so that a stage that is never drawn has none.
    if (pool.empty()) {
        for (int i = 0; i < threads; ++i) pool.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
    changed.notify_one();
    return true;
}

DecodingAhead::Taken DecodingAhead::State::take(const Texture& texture, bool wait) {
    std::unique_lock lock(mutex);
    Entry* entry = find(texture);
    if (!entry) return {};
    // Its turn may be far off, so the caller decodes it now, and erasing the entry keeps a worker
    // from doing so too.
    if (entry->step == Step::queued && wait) {
        erase(&texture);
        return {};
    }
    // During the wait another caller could take the bitmap and start the texture again under the
    // same key. The id tells that newer entry from this one.
    const std::uint64_t id = entry->id;
    if (wait) {
        changed.wait(lock, [&] {
            entry = find(texture);
            return !entry || entry->id != id || entry->step == Step::ready;
        });
        if (!entry || entry->id != id) return {};
    }
    if (entry->step != Step::ready) return {.kind = Taken::Kind::inFlight};
    // The bitmap is moved out first, since erase destroys the entry that holds it.
    Taken taken{.kind = Taken::Kind::ready, .bitmap = std::move(entry->bitmap)};
    erase(&texture);
    return taken;
}

bool DecodingAhead::State::takeBack(const Texture& texture) {
    const std::scoped_lock lock(mutex);
    const Entry* entry = find(texture);
    if (!entry || entry->step != Step::queued) return false;
    erase(&texture);
    return true;
}

void DecodingAhead::State::age() {
    const std::scoped_lock lock(mutex);
    for (auto entry = entries.begin(); entry != entries.end();) {
        const bool done = entry->second.step == Step::ready;
        const bool gone = entry->second.texture.expired() && entry->second.step != Step::decoding;
        // Only ready entries count frames, so with framesKept at 120 the 121st call lets one go.
        if (gone || (done && ++entry->second.framesWaited > framesKept)) {
            if (entry->second.step == Step::queued) std::erase(queue, entry->first);
            // This repeats the bookkeeping of erase, because the loop needs the iterator that the
            // map returns.
            bytesHeld -= entry->second.bytes;
            entry = entries.erase(entry);
        } else {
            ++entry;
        }
    }
}

std::size_t DecodingAhead::State::count() const {
    const std::scoped_lock lock(mutex);
    return entries.size();
}

void DecodingAhead::State::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // A wait ended by a stop request still returns whether the queue has work, so the request is
    // checked separately.
    while (changed.wait(lock, stop, [this] { return !queue.empty(); }) && !stop.stop_requested()) {
        const Texture* key = queue.front();
        queue.pop_front();
        const auto entry = entries.find(key);
        if (entry == entries.end()) continue;
        // Held while it is decoded, so that its file stays known; a texture that has gone is not decoded at all.
        const std::shared_ptr<const Texture> texture = entry->second.texture.lock();
        if (!texture) {
            erase(key);
            continue;
        }
        // Set before the lock is released: from here takeBack refuses the picture, and a take with
        // `wait` waits for it.
        entry->second.step = Step::decoding;
        const std::uint64_t id = entry->second.id;
        lock.unlock();
        std::optional<Bitmap> bitmap = decode(*texture);
        lock.lock();
        // Looked up anew, since entries added during decoding may have rehashed the map and made
        // the old iterator invalid.
        const auto found = entries.find(key);
        if (found != entries.end() && found->second.id == id) {
            found->second.bitmap = std::move(bitmap);
            found->second.step = Step::ready;
        }
        // Callers in take and idle workers share this condition, so waking just one might miss the
        // caller waiting for this picture.
        changed.notify_all();
    }
    lock.unlock();
    endDecodingThread();
}

DecodingAhead::State::Entry* DecodingAhead::State::find(const Texture& texture) {
    const auto found = entries.find(&texture);
    // An expired weak pointer locks to null, so an entry left by an earlier texture at this
    // address does not match.
    if (found == entries.end() || found->second.texture.lock().get() != &texture) return nullptr;
    return &found->second;
}

// Keeps the map, the queue and the byte count in step, and does nothing for an unknown key. The
// caller must hold the mutex.
void DecodingAhead::State::erase(const Texture* key) {
    const auto found = entries.find(key);
    if (found == entries.end()) return;
    if (found->second.step == Step::queued) std::erase(queue, key);
    bytesHeld -= found->second.bytes;
    entries.erase(found);
}

}  // namespace brambek
