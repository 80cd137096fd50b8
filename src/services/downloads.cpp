#include "services/downloads.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "base/numbers.h"
#include "engine/stage.h"
#include "services/services.h"

namespace brambek {
namespace {

std::string avatarFile(protocol::UserID userID) {
    return toText(userID) + ".jpg";
}

}  // namespace

std::string safeFileName(std::string_view name) {
    std::string safe(name);
    std::erase_if(safe, [](char c) {
        return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_');
    });
    return safe;
}

struct Downloads::StoredFile {
    std::uint64_t id;
    std::string name;
    Folder folder;
    std::string content;
    /// The time of the frame that it came in.
    double cameAtMs = 0;
    bool stored = false;
};

class Downloads::Storing {
public:
    explicit Storing(Files& files) : files_(files) {}

    void add(StoredFile file) {
        {
            const std::scoped_lock lock(mutex_);
            waiting_.push_back(std::move(file));
        }
        changed_.notify_all();
    }

    /// The files that `which` picks of those written since, in the order that they came, with whether each was; their
    /// content is gone.
    std::vector<StoredFile> takeDone(const Which& which) {
        const std::scoped_lock lock(mutex_);
        std::vector<StoredFile> taken;
        std::vector<StoredFile> kept;
        for (StoredFile& file : done_) (which(file) ? taken : kept).push_back(std::move(file));
        done_ = std::move(kept);
        return taken;
    }

    /// Returns once none of the files that `which` picks is still to be written.
    void waitUntilWritten(const Which& which) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return std::ranges::none_of(waiting_, which) && !(writing_ && which(*writing_)); });
    }

private:
    /// Until it is asked to stop and has written all that came.
    void run(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
            writing_ = std::move(waiting_.front());
            waiting_.pop_front();
            lock.unlock();
            // Only this thread changes it, and only under the lock; the others just read it.
            const bool stored = files_.write(writing_->name, writing_->folder, writing_->content);
            lock.lock();
            writing_->stored = stored;
            writing_->content = {};
            done_.push_back(*std::move(writing_));
            writing_.reset();
            changed_.notify_all();
        }
    }

    Files& files_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<StoredFile> waiting_;
    std::optional<StoredFile> writing_;
    std::vector<StoredFile> done_;
    /// Last, so that it starts once the rest is made, and is joined before the rest goes.
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

Downloads::Downloads(Services& services)
    : services_(services),
      random_(services.random.fork()),
      storing_(std::make_unique<Storing>(services.platform.files)) {
    services.stage.enterFrame.connect(*this, [this] {
        reportStored([now = services_.stage.now()](const StoredFile& file) { return file.cameAtMs < now; });
    });
}

// Whatever has come is written before the thread stops.
Downloads::~Downloads() = default;

Request Downloads::fetch(const Download& download, const Owner& owner, Listener listener) {
    if (!services_.platform.files.exists(download.file, download.folder)) {
        return replace(download, owner, std::move(listener));
    }
    listener(true);
    return {};
}

Request Downloads::replace(const Download& download, const Owner& owner, Listener listener) {
    // The file is kept even when whoever asked for it has gone.
    return services_.gateway.send({{.url = download.url}, download.traits})
        .listen(*this, [this, download, report = ownedBy(owner, std::move(listener))](const Reply& reply) mutable {
            if (reply.status != 200 || reply.body.empty()) return report(false);
            storeListeners_.emplace(++lastStore_, std::move(report));
            storing_->add({.id = lastStore_,
                           .name = download.file,
                           .folder = download.folder,
                           .content = reply.body,
                           .cameAtMs = services_.stage.now()});
        });
}

void Downloads::reportStored(const Which& which) {
    for (const StoredFile& file : storing_->takeDone(which)) {
        if (file.stored) services_.stage.pictures.forget(file.name, file.folder);
        auto listener = storeListeners_.extract(file.id);
        // One listener's fault leaves the others to be told.
        if (!listener.empty()) services_.stage.errors.guard([&] { listener.mapped()(file.stored); });
    }
}

void Downloads::waitUntilStored() {
    storing_->waitUntilWritten([](const StoredFile&) { return true; });
}

void Downloads::getImagePath(const Owner& owner, protocol::UserID userID,
                             std::function<void(const std::optional<std::string>&)> listener, bool clearCache) {
    if (userID <= 0) return;
    if (clearCache) forgetAvatar(userID);

    // The random query keeps a proxy from serving a stale copy.
    const std::string url = services_.gateway.url(protocol::avatarPath(userID)) + "?" + toText(random_.unit());
    const std::string file = avatarFile(userID);
    fetch({url, file, Folder::caches, protocol::unregistered}, owner,
          [file, listener = std::move(listener)](bool present) {
              listener(present ? std::optional(file) : std::nullopt);
          });
}

void Downloads::forgetAvatar(protocol::UserID userID) {
    // A copy still to be written would bring it back. It is told of first, as it came first.
    const Which avatar = [name = avatarFile(userID)](const StoredFile& file) {
        return file.name == name && file.folder == Folder::caches;
    };
    storing_->waitUntilWritten(avatar);
    reportStored(avatar);
    services_.platform.files.remove(avatarFile(userID), Folder::caches);
    services_.stage.pictures.forget(avatarFile(userID), Folder::caches);
}

}  // namespace brambek
