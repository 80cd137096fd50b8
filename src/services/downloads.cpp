#include "services/downloads.h"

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

Downloads::Downloads(Services& services) : services_(services), random_(services.random.fork()) {}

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
            const bool stored = reply.status == 200 && !reply.body.empty() &&
                                services_.platform.files.write(download.file, download.folder, reply.body);
            if (stored) services_.stage.pictures.forget(download.file, download.folder);
            report(stored);
        });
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
    services_.platform.files.remove(avatarFile(userID), Folder::caches);
    services_.stage.pictures.forget(avatarFile(userID), Folder::caches);
}

}  // namespace brambek
