/// The players' photos: upload, download and removal.

#include "base/digest.h"
#include "base/numbers.h"
#include "protocol/actions/profile.h"
#include "standin/friends/social.h"

namespace brambek::standin {
namespace {

// This is 2,097,152 bytes, measured on the raw picture before base64 makes it about a third
// longer.
constexpr std::size_t maxAvatarBytes = std::size_t{2} << 20;
constexpr std::string_view jpegStart = "\xFF\xD8\xFF";

// The checks run from the account to the size and then to the content, and nothing is stored until
// all have passed. A new photo replaces the old one, because the path is the primary key.
Response upload(Core& core, const Request& request) {
    const auto account = core.accounts.find(parseInt64(request.header("userid")).value_or(0));
    if (!account) return forbidden();
    if (request.body.size() > maxAvatarBytes) return tooLarge();
    if (request.header("action") != "upload_image" || !request.body.starts_with(jpegStart)) return badRequest();
    // The key is the very path under which the photo is later requested, so `download` can look it
    // up without parsing an id. Base64 lets the bytes fit a text column.
    core.store.run("INSERT OR REPLACE INTO avatars VALUES (?, ?)",
                   {protocol::avatarPath(account->id), base64Encode(request.body)});
    return done();
}

Response download(Core& core, const Request& request) {
    const auto stored = core.store.row("SELECT jpeg FROM avatars WHERE path = ?", {request.path()})["jpeg"].asText();
    if (stored) return {.contentType = "image/jpeg", .body = base64Decode(*stored).value_or("")};
    // Just the two service contacts fall back to a picture from the resource folder, and a stored
    // photo under their path would win over it.
    for (const UserID contact : {social::newsContact, social::supportContact}) {
        if (request.path() != protocol::avatarPath(contact)) continue;
        const auto shipped = core.readResource("standin/contacts/" + toText(contact) + ".jpg");
        if (shipped) return {.contentType = "image/jpeg", .body = *shipped};
    }
    return notFound();
}

Response removeAvatar(Core& core, const Call& call) {
    // Removing a photo that does not exist also succeeds.
    core.store.run("DELETE FROM avatars WHERE path = ?", {protocol::avatarPath(call.user.id)});
    return done();
}

}  // namespace

void addAvatars(Core& core) {
    core.store.define("CREATE TABLE IF NOT EXISTS avatars (path TEXT PRIMARY KEY, jpeg TEXT)");

    core.router.onPost(protocol::avatarUploadPath, core.bind(upload));
    core.router.onGet(protocol::avatarFolder, core.bind(download));
    core.router.on(protocol::actions::removeAvatar, core.bind(removeAvatar));
}

}  // namespace brambek::standin
