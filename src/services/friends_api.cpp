#include "services/friends_api.h"

#include "protocol/actions/friends.h"
#include "protocol/products.h"
#include "services/chat.h"
#include "services/downloads.h"
#include "services/reply_reading.h"
#include "services/services.h"
#include "shell/event_dispatcher.h"
#include "shell/session.h"
#include "shell/translation.h"

namespace brambek {
namespace {

namespace actions = protocol::actions;

const protocol::Action& actionOf(RelationAction action) {
    switch (action) {
        case RelationAction::add_to_friends: return actions::addToFriends;
        case RelationAction::remove_from_friends: return actions::removeFromFriends;
        case RelationAction::add_to_black_list: return actions::addToBlackList;
        case RelationAction::remove_from_black_list: return actions::removeFromBlackList;
        case RelationAction::reject_request: return actions::rejectRequest;
        case RelationAction::cancel_request: return actions::cancelRequest;
        case RelationAction::friend_request: break;
    }
    return actions::friendRequest;
}

Request::Handler whenConfirmed(Callback handler) {
    return [handler = std::move(handler)](const Reply& reply) {
        if (reply.integer() == 1 && handler) handler();
    };
}

Request::Handler whenSwitchIsKnown(FriendsAPI::Listener<bool> listener) {
    return [listener = std::move(listener)](const Reply& reply) {
        if (const auto state = reply.integer(); state == 0 || state == 1) listener(state == 1);
    };
}

}  // namespace

FriendsAPI::FriendsAPI(Services& services) : services_(services) {
    services.eventDispatcher.on<GetIgnoredUsersForChat>(
        *this, [this](const GetIgnoredUsersForChat& event) { getIgnoredUsersList(event.bannedPlayers); });
}

Request FriendsAPI::callWithLoader(const protocol::Action& action, const protocol::Values& values) {
    return services_.gateway.call(action, values).listen(*this, [this](const Reply&) {
        services_.eventDispatcher.dispatch(RemoveLoader{});
    });
}

Request FriendsAPI::listUsers(const protocol::Action& action, const protocol::Values& values, bool isMyFriends) {
    const auto show = [=, this](const UserList& list) {
        services_.eventDispatcher.dispatch(ShowFoundUsers{list, isMyFriends});
    };
    return callWithLoader(action, values).listen(*this, whenDecoded(readUserList, std::function(show)));
}

Request FriendsAPI::searchUser(std::string_view searchText) {
    return searchText.empty() ? Request() : listUsers(actions::searchUser, {{"search", searchText}}, false);
}

Request FriendsAPI::getFriendsList() {
    return listUsers(actions::getFriendsList, {}, true);
}

Request FriendsAPI::getUserInfo(UserID id) {
    if (id == 0) return {};
    const auto show = [this](const UserProfile& profile) { services_.eventDispatcher.dispatch(ShowProfile{profile}); };
    return callWithLoader(actions::getUserInfo, {{"id", id}})
        .listen(*this, whenDecoded(readUserProfile, std::function(show)));
}

Request FriendsAPI::getUserInfo(UserID id, const Owner& owner, Listener<UserProfile> listener) {
    return getUserInfo(id).listen(owner, whenDecoded(readUserProfile, std::move(listener)));
}

void FriendsAPI::getNewListAlerts() {
    services_.gateway.call(actions::getNewListAlerts).listen(*this, [this](const Reply& reply) {
        for (const UserID id : readUserIDs(reply.json()).value_or(std::vector<UserID>())) {
            services_.eventDispatcher.dispatch(AddAlert{id});
        }
    });
}

void FriendsAPI::refreshProfileAfter(const protocol::Action& action, UserID id) {
    if (id == 0) return;
    services_.gateway.call(action, {{"id", id}}).listen(*this, [this, id](const Reply& reply) {
        if (!reply.isError) services_.eventDispatcher.dispatch(GetUserInfo{id});
    });
}

void FriendsAPI::userPerformAction(RelationAction action, UserID id) {
    refreshProfileAfter(actionOf(action), id);
}

void FriendsAPI::getIgnoredUsersList(std::shared_ptr<std::vector<UserID>> bannedPlayers) {
    const auto store = [this, bannedPlayers](const Reply& reply) {
        const auto ids = readUserIDs(reply.json());
        if (!ids) return;
        services_.session.blacklistInited = true;
        services_.session.blacklistedPlayers = *ids;
        if (bannedPlayers) bannedPlayers->insert(bannedPlayers->end(), ids->begin(), ids->end());
    };
    services_.gateway.call(actions::getIgnoredUsersList).listen(*this, whileSameAccount(services_.player, store));
}

Request FriendsAPI::getUserChat(UserID id) {
    if (id == 0) return {};
    return callWithLoader(actions::getUserChat, {{"id", id}}).listen(*this, [this, id](const Reply& reply) {
        auto chat = readUserChat(reply.json());
        if (!chat) return;
        chat->id = id;
        services_.eventDispatcher.dispatch(ShowProfile{std::move(*chat)});
        services_.eventDispatcher.dispatch(RemoveAlert{id});
    });
}

void FriendsAPI::getNewChatMessages(UserID id, std::int64_t maxID, const Owner& owner,
                                    Listener<std::vector<ChatMessage>> listener) {
    if (id == 0) return;
    services_.gateway.call(actions::getNewChatMessages, {{"id", id}, {"maxID", maxID}})
        .listen(owner, whenDecoded(readChatMessages, std::move(listener)));
}

void FriendsAPI::sendMessage(UserID id, std::string_view message) {
    if (id == 0) return;
    callWithLoader(actions::sendMessage, {{"id", id}, {"message", message}}).listen(*this, whenConfirmed([this] {
        services_.eventDispatcher.dispatch(GetNewMessages{});
    }));
}

void FriendsAPI::deleteMessage(std::int64_t id, std::string_view message) {
    if (id == 0) return;
    services_.gateway.call(actions::deleteMessage, {{"id", id}, {"message", message}})
        .listen(*this, whenConfirmed([this, id] { services_.eventDispatcher.dispatch(DeleteMessage{id}); }));
}

void FriendsAPI::deleteAllMessages(UserID id) {
    refreshProfileAfter(actions::deleteAllMessages, id);
}

void FriendsAPI::postAction(std::int64_t postID, std::string_view actionType) {
    if (postID != 0) services_.gateway.call(actions::postAction, {{"id", postID}, {"pa", actionType}});
}

void FriendsAPI::getAllUserGifts(UserID id, const Owner& owner, Listener<std::vector<ReceivedGift>> listener) {
    if (id == 0) return;
    services_.gateway.call(actions::getAllUserGifts, {{"id", id}})
        .listen(owner, whenDecoded(readReceivedGifts, std::move(listener)));
}

void FriendsAPI::deleteGift(std::int64_t id, const Owner& owner, Callback listener) {
    if (id == 0) return;
    services_.gateway.call(actions::deleteGift, {{"id", id}}).listen(owner, [listener](const Reply& reply) {
        if (!reply.isError) listener();
    });
}

void FriendsAPI::getAllGiftsToSend(const Owner& owner, Listener<std::vector<GiftCategory>> listener) {
    const bool sellsTiers = protocol::findProduct("giftvip7") && protocol::findProduct("giftelite7");
    services_.gateway.call(actions::getAllGiftsToSend, {{"gift_tiers", sellsTiers}})
        .listen(owner, whenDecoded(readGiftCatalogue, std::move(listener)));
}

void FriendsAPI::sendGift(const GiftOrder& gift) {
    if (gift.id == 0 || gift.giftID == 0) return;
    const protocol::Values values{{"id", gift.id},
                                  {"giftID", gift.giftID},
                                  {"message", gift.message},
                                  {"anonym", gift.anonym},
                                  {"order", gift.order}};
    services_.gateway.call(actions::sendGift, values).listen(*this, [this, gift](const Reply& reply) {
        if (reply.isError) return;
        const auto answer = reply.integer();
        if (answer == 1 || answer == -1 || answer == -2) deletePaidGiftFromSecuredSettings(gift.giftID, gift.order);
        services_.eventDispatcher.dispatch(SendGiftStatus{answer == 1, gift.order});
    });
}

void FriendsAPI::setInvisibile(bool isInvisible, const Owner& owner, Callback handler) {
    services_.gateway.call(actions::setInvisibile, {{"id", isInvisible}})
        .listen(owner, whenConfirmed(std::move(handler)));
}

void FriendsAPI::setAction(std::string_view action, const Owner& owner, Callback handler) {
    services_.gateway.call(actions::setAction, {{"message", action}}).listen(owner, whenConfirmed(std::move(handler)));
}

void FriendsAPI::getSetting(std::string_view name, const Owner& owner, Listener<bool> listener) {
    services_.gateway.call(actions::getSetting, {{"message", name}})
        .listen(owner, whenSwitchIsKnown(std::move(listener)));
}

void FriendsAPI::changeSetting(std::string_view name, const Owner& owner, Listener<bool> listener) {
    services_.gateway.call(actions::changeSetting, {{"message", name}})
        .listen(owner, whenSwitchIsKnown(std::move(listener)));
}

void FriendsAPI::getAnonymousGiftBan(UserID friendID, const Owner& owner, Listener<bool> listener) {
    if (friendID == 0) return;
    services_.gateway.call(actions::getSetting, {{"message", protocol::anonymousGiftsBan}, {"id", friendID}})
        .listen(owner, [listener](const Reply& reply) {
            if (!reply.isError) listener(reply.integer() == 1);
        });
}

void FriendsAPI::getBanner(const Owner& owner, Listener<FriendsBanner> listener) {
    services_.gateway.call(actions::getBanner, {{"search", services_.translation.lang}})
        .listen(owner, whenDecoded(readFriendsBanner, std::move(listener)));
}

void FriendsAPI::bannerClicked(std::int64_t id) {
    if (id != 0) services_.gateway.call(actions::bannerClicked, {{"id", id}});
}

void FriendsAPI::fetchPicture(const std::string& path, const std::string& file, const Owner& owner,
                              PictureListener listener) {
    services_.downloads.fetch({services_.gateway.url("/static/friends/" + path), file}, owner,
                              [file, listener](bool present) {
                                  if (present) listener(file);
                              });
}

void FriendsAPI::getBannerImage(const FriendsBanner& banner, const Owner& owner, PictureListener listener) {
    const std::string name = safeFileName(banner.image);
    if (name.empty()) return;
    fetchPicture("banners/" + name + "@2x.png", "banner_" + name + "@2x.png", owner, std::move(listener));
}

void FriendsAPI::getPresentImage(const Present& present, const Owner& owner, PictureListener listener) {
    const std::string folder = safeFileName(present.folder);
    const std::string name = safeFileName(present.image);
    if (folder.empty() || name.empty()) return;
    fetchPicture("presents/" + folder + "/" + name + ".png", folder + "_" + name + ".png", owner, std::move(listener));
}

void FriendsAPI::getChatImage(std::string_view image, const Owner& owner, PictureListener listener) {
    const std::string name = safeFileName(image);
    if (name.empty()) return;
    fetchPicture("news/" + name + "@2x.png", "chat_" + name + "@2x.png", owner, std::move(listener));
}

}  // namespace brambek
