#include "services/downloads.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <limits>
#include <mutex>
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

class Downloads::Storing {
public:
    struct File {
        std::uint64_t id;
        std::string name;
        Folder folder;
        std::string content;
        /// The time of the frame that it came in, which tells no listener of it, however soon it is written.
        double cameAtMs = 0;
        bool stored = false;
    };

    explicit Storing(Files& files) : files_(files) {}

    void add(File file) {
        {
            const std::scoped_lock lock(mutex_);
            waiting_.push_back(std::move(file));
        }
        changed_.notify_all();
    }

    /// The files written since the last call that came before `beforeMs`, with whether each was; their content is
    /// gone.
    std::vector<File> takeDone(double beforeMs) {
        const std::scoped_lock lock(mutex_);
        // They are written in the order that they came.
        const auto later =
            std::ranges::find_if(done_, [beforeMs](const File& file) { return file.cameAtMs >= beforeMs; });
        std::vector<File> taken(std::make_move_iterator(done_.begin()), std::make_move_iterator(later));
        done_.erase(done_.begin(), later);
        return taken;
    }

    void waitUntilIdle() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return waiting_.empty() && !writing_; });
    }

private:
    /// Until it is asked to stop and has written all that came.
    void run(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
            File file = std::move(waiting_.front());
            waiting_.pop_front();
            writing_ = true;
            lock.unlock();
            file.stored = files_.write(file.name, file.folder, file.content);
            file.content = {};
            lock.lock();
            writing_ = false;
            done_.push_back(std::move(file));
            changed_.notify_all();
        }
    }

    Files& files_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<File> waiting_;
    bool writing_ = false;
    std::vector<File> done_;
    /// Last, so that it starts once the rest is made, and is joined before the rest goes.
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

Downloads::Downloads(Services& services)
    : services_(services),
      random_(services.random.fork()),
      storing_(std::make_unique<Storing>(services.platform.files)) {
    services.stage.enterFrame.connect(*this, [this] { reportStored(services_.stage.now()); });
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

void Downloads::reportStored(double beforeMs) {
    for (const Storing::File& file : storing_->takeDone(beforeMs)) {
        if (file.stored) services_.stage.pictures.forget(file.name, file.folder);
        const auto listener = storeListeners_.extract(file.id);
        if (!listener.empty()) listener.mapped()(file.stored);
    }
}

void Downloads::waitUntilStored() {
    storing_->waitUntilIdle();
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
    // A copy still being written would bring it back. It is told of first, as it came first.
    waitUntilStored();
    reportStored(std::numeric_limits<double>::infinity());
    services_.platform.files.remove(avatarFile(userID), Folder::caches);
    services_.stage.pictures.forget(avatarFile(userID), Folder::caches);
}

}  // namespace brambek
