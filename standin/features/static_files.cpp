/// The pictures that games download. They lie under standin/ in the resource folder, by the path of their address.

#include <algorithm>

#include "base/strings.h"
#include "standin/core.h"

namespace brambek::standin {
namespace {

bool staysInItsFolder(std::string_view path) {
    const auto isPlain = [](char c) { return c > ' ' && c < '\x7F' && c != '\\'; };
    return std::ranges::all_of(path, isPlain) && !contains(path, "/.");
}

Response servePicture(Core& core, const Request& request) {
    const std::string path = request.path();
    if (!staysInItsFolder(path)) return badRequest();
    auto content = core.readResource("standin" + path);
    if (!content) return notFound();
    return {.contentType = path.ends_with(".png") ? "image/png" : "image/jpeg", .body = std::move(*content)};
}

}  // namespace

void addStaticFiles(Core& core) {
    for (const char* folder : {"/static/", "/announcements/", "/games/"}) {
        core.router.onGet(folder, core.bind(servePicture));
    }
    core.router.onGet("/ping.txt", [](const Request&) { return textReply("PONG"); });
}

}  // namespace brambek::standin
