/// The client of the friends gateway. Results come as the events of friends_events.h, or to a listener with an owner.
/// A request that fails is silent, and most send nothing while the player has no user id.
#pragma once

#include <functional>
#include <memory>

#include "services/friends_events.h"
#include "services/gateway.h"

namespace brambek {

struct Services;

enum class RelationAction {
    add_to_friends,
    remove_from_friends,
    add_to_black_list,
    remove_from_black_list,
    reject_request,
    cancel_request,
    friend_request,
};

class FriendsAPI : public Owner {
public:
    template <class Value>
    using Listener = std::function<void(const Value&)>;
    /// Is given the name of a picture in the documents folder: at once when it is there, never when it cannot be had.
    using PictureListener = Listener<std::string>;

    static constexpr int maxGiftSendAttempts = 10;

    explicit FriendsAPI(Services& services);

    Request searchUser(std::string_view searchText);
    Request getFriendsList();
    Request getUserInfo(UserID id);
    /// `listener` is called after the profile has gone out on the bus.
    Request getUserInfo(UserID id, const Owner& owner, Listener<UserProfile> listener);
    void getNewListAlerts();
    void userPerformAction(RelationAction action, UserID id);
    /// Replaces the session's black list, and appends to `bannedPlayers` where that is given.
    void getIgnoredUsersList(std::shared_ptr<std::vector<UserID>> bannedPlayers = nullptr);

    Request getUserChat(UserID id);
    void getNewChatMessages(UserID id, std::int64_t maxID, const Owner& owner,
                            Listener<std::vector<ChatMessage>> listener);
    void sendMessage(UserID id, std::string_view message);
    void deleteMessage(std::int64_t id, std::string_view message);
    void deleteAllMessages(UserID id);
    /// Reports a tap on a "link" or an "image" of a message.
    void postAction(std::int64_t postID, std::string_view actionType);

    void getAllUserGifts(UserID id, const Owner& owner, Listener<std::vector<ReceivedGift>> listener);
    /// `listener` is called whatever the server answers.
    void deleteGift(std::int64_t id, const Owner& owner, Callback listener);
    void getAllGiftsToSend(const Owner& owner, Listener<std::vector<GiftCategory>> listener);
    /// Charges nothing. A final answer takes the gift out of the queue.
    void sendGift(const GiftOrder& gift);

    // These call `handler` once the server has confirmed.
    void setInvisibile(bool isInvisible, const Owner& owner, Callback handler);
    void setAction(std::string_view action, const Owner& owner, Callback handler);
    // The listener learns the option's state; `changeSetting` has the server flip it first.
    void getSetting(std::string_view name, const Owner& owner, Listener<bool> listener);
    void changeSetting(std::string_view name, const Owner& owner, Listener<bool> listener);
    void getAnonymousGiftBan(UserID friendID, const Owner& owner, Listener<bool> listener);

    void getBanner(const Owner& owner, Listener<FriendsBanner> listener);
    void bannerClicked(std::int64_t id);

    void getBannerImage(const FriendsBanner& banner, const Owner& owner, PictureListener listener);
    void getPresentImage(const Present& present, const Owner& owner, PictureListener listener);
    void getChatImage(std::string_view image, const Owner& owner, PictureListener listener);

    // Gifts that have been paid for wait in five slots of the secured settings until the server has answered for them.
    std::string newGiftOrderKey();
    /// Returns the order key, which is new unless the gift has one; also when every slot is taken.
    std::string savePaidGiftToSecuredSettings(GiftOrder gift);
    /// Queues a gift that has just been paid for, and sends it.
    void sendPaidGift(GiftOrder gift);
    /// When the same gift for the same recipient still waits, that one takes over the message and the anonymity of
    /// `gift` and is sent again under its own key, which is returned. It is not to be paid for a second time.
    std::optional<std::string> retryPaidGift(GiftOrder gift);
    /// Sends the first waiting gift again, or drops it when it has had its attempts.
    void checkAndSendPaidGift();
    /// By the order key; by the gift's id only when that is empty.
    void deletePaidGiftFromSecuredSettings(std::int64_t giftID, std::string_view order);

private:
    /// Ends the friends screen's loader ahead of any other listener.
    Request callWithLoader(const protocol::Action& action, const protocol::Values& values = {});
    Request listUsers(const protocol::Action& action, const protocol::Values& values, bool isMyFriends);
    void refreshProfileAfter(const protocol::Action& action, UserID id);
    void fetchPicture(const std::string& path, const std::string& file, const Owner& owner, PictureListener listener);

    Services& services_;
};

}  // namespace brambek
