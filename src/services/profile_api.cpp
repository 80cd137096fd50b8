/*
 * Sends profile lookups and edits through the gateway. A lookup reply becomes a typed `OnlineInfo`
 * for the listener, while an avatar upload reports its outcome on the event bus. Both avatar
 * functions also drop the cached picture of the player, the removal before its request and the
 * upload once the server has accepted the photo.
 */
#include "services/profile_api.h"

#include "platform/files.h"
#include "protocol/actions/profile.h"
#include "services/account_status.h"
#include "services/downloads.h"
#include "services/reply_reading.h"
#include "services/services.h"
#include "shell/event_dispatcher.h"
#include "shell/player.h"
#include "shell/settings.h"
#include "shell/translation.h"

namespace brambek {
namespace {

namespace actions = protocol::actions;

// Gives nothing unless the reply is a JSON object. Inside an object a missing field falls back on
// its own, so a reply without "pre_qnt" still yields a record, with a total of 0.
std::optional<OnlineInfo> readOnlineInfo(const Json& json) {
    if (!json.isObject()) return std::nullopt;
    OnlineInfo info{
        .invisible = isOne(json["invis"]),
        .presentsTotal = json["pre_qnt"].asInt().value_or(0),
        .wins = readMatchCount(json["wins"]),
        .loses = readMatchCount(json["loses"]),
        .draws = readMatchCount(json["draws"]),
        .registrationDate = textOrEmpty(json["reg_date"]),
    };
    for (const Json& present : json["presents"]) info.presents.push_back(readPresent(present));
    return info;
}

void reportFailedUpload(Services& services) {
    services.eventDispatcher.dispatch(ShowCustomPopup{services.translation["connection_failed"]});
}

}  // namespace

Request getUserOnlineInfo(Services& services, protocol::UserID userID, const Owner& owner,
                          std::function<void(const std::optional<OnlineInfo>&)> listener) {
    // With `whenAnswered` a body that is not an object reaches the listener as nothing, but an
    // empty body does not reach it at all.
    return services.gateway.call(actions::getUserOnlineInfo, {{"userid", userID}})
        .listen(owner, whenAnswered(readOnlineInfo, std::move(listener)));
}

Request resetUserStats(Services& services) {
    return services.gateway.call(actions::resetUserStats);
}

Request removeAvatar(Services& services, const Owner& owner, Callback onRemoved) {
    services.downloads.forgetAvatar(services.player.userID);
    return services.gateway.call(actions::removeAvatar).onSuccess(owner, std::move(onRemoved));
}

void uploadAvatarImageToServer(Services& services, bool completed) {
    if (!completed) return;
    auto photo = services.platform.files.read(pickedPhotoName, Folder::temporary);
    if (!photo) return reportFailedUpload(services);

    // Copied now, because the player may have changed by the time the reply comes; the picture
    // forgotten then is that of the id sent in the header.
    const UserID userID = services.player.userID;
    HttpRequest upload{
        .method = "POST",
        .url = services.gateway.url(protocol::avatarUploadPath),
        .headers = {{"Content-Type", "image/jpeg"}, {"userid", std::to_string(userID)}, {"action", "upload_image"}},
        .body = std::move(*photo),
    };
    services.gateway.send({std::move(upload), protocol::changesAccount})
        .effect(services.gateway,
                [&services, userID](const Reply& reply) {
                    // The status decides alone: 200 refreshes the picture here, and another status
                    // leads to the popup below.
                    if (reply.status != 200) return;
                    services.downloads.forgetAvatar(userID);
                    services.eventDispatcher.dispatch(AvatarUploaded{});
                })
        .listen(services.gateway, [&services](const Reply& reply) {
            if (reply.status != 200) reportFailedUpload(services);
        });
}

void updatePlayerCountry(Services& services) {
    services.gateway.call(actions::updatePlayerCountry, {{"country", services.settings.getText("selected_country")}});
}

void setCustomName(Services& services, std::string_view name) {
    if (!name.empty()) services.gateway.call(actions::setCustomName, {{"playerName", name}});
}

Request setUserColor(Services& services, std::string_view hexColor) {
    // An empty colour sends nothing and gives the caller an empty `Request`.
    return hexColor.empty() ? Request() : services.gateway.call(actions::setUserColor, {{"color", hexColor}});
}

}  // namespace brambek
