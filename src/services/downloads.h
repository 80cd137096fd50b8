#pragma once
/// Files from the server, kept on the device: the one cached download, and the avatars that use it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/random.h"
#include "platform/files.h"
#include "services/gateway.h"

namespace brambek {

struct Services;

/// A name from the server reduced to letters, digits, "-" and "_", so that it can be part of a path. May be empty.
std::string safeFileName(std::string_view name);

struct Download {
    std::string url;
    std::string file;
    Folder folder = Folder::documents;
    protocol::Traits traits = protocol::ordinary;
};

class Downloads : public Owner {
public:
    using Listener = std::function<void(bool present)>;

    explicit Downloads(Services& services);
    ~Downloads();

    /// Calls `listener` at once when the file is there, and downloads it otherwise.
    Request fetch(const Download& download, const Owner& owner, Listener listener);
    /// Downloads in any case. The file appears whole, on status 200, or is left as it was. It is stored off the
    /// frame loop, and `listener` hears of it in a frame after that.
    Request replace(const Download& download, const Owner& owner, Listener listener);

    /// Gives the name of the user's avatar in the caches folder, at once when it is there; nothing when there is none.
    void getImagePath(const Owner& owner, protocol::UserID userID,
                      std::function<void(const std::optional<std::string>& file)> listener, bool clearCache = false);
    void forgetAvatar(protocol::UserID userID);

    /// Returns once every file that has come is on the disk; the next frame tells their listeners. For a virtual
    /// clock, on which the disk takes no time.
    void waitUntilStored();

private:
    /// Writes the files in the order that they came, on a thread of its own: each is flushed to the disk, which can
    /// cost the frame loop a frame or more.
    class Storing;
    struct StoredFile;
    using Which = std::function<bool(const StoredFile&)>;

    /// Tells the listeners of the files that `which` picks, of those written. A frame tells of those that came in an
    /// earlier frame, however fast the disk, so that on a virtual clock, which waits for the disk after each frame,
    /// each is told of in the frame after its own.
    void reportStored(const Which& which);

    Services& services_;
    Random random_;
    std::unique_ptr<Storing> storing_;
    std::uint64_t lastStore_ = 0;
    std::map<std::uint64_t, Listener> storeListeners_;
};

}  // namespace brambek
