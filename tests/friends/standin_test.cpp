#include "protocol/actions/friends.h"
#include "tests/standin/standin_fixture.h"

namespace brambek::standin {
namespace {

class FriendsServer : public StandinFixture {
protected:
    // Returns the server's result number: 1 for a delivered gift, -2 when the receiver has blocked
    // the sender. The fixed message lets a test see who may read it.
    Json give(const Caller& from, const Caller& to, int gift, std::string_view order, bool anonym = false) {
        return ask(from, actions::sendGift,
                   {{"id", to.id}, {"giftID", gift}, {"message", "secret"}, {"anonym", anonym}, {"order", order}});
    }
    // The reader makes the request and the owner is only named in it, so one list can be compared
    // through different eyes.
    Json giftsOf(const Caller& owner, const Caller& reader) {
        return ask(reader, actions::getAllUserGifts, {{"id", owner.id}});
    }

    Caller ann = newPlayer("Ann");
    Caller bob = newPlayer("Bob");
    Caller eve = newPlayer("Eve");
};

TEST_F(FriendsServer, OnlyTheOneAskedCanAccept) {
    EXPECT_EQ(post(ann, actions::getFriendsList).body, "{}");
    post(ann, actions::addToFriends, {{"id", bob.id}});
    post(ann, actions::friendRequest, {{"id", bob.id}});
    post(eve, actions::friendRequest, {{"id", ann.id}});
    // Ann has asked Bob and Eve has asked Ann, but a one-sided request stores no friendship. Bob's
    // request back to Ann is what completes one.
    EXPECT_EQ(core->store.number("SELECT count(*) FROM friendships"), 0);
    post(bob, actions::friendRequest, {{"id", ann.id}});
    EXPECT_EQ(ask(ann, actions::getUserInfo, {{"id", bob.id}})["fr_fr"].asInt(), 1);
}

TEST_F(FriendsServer, ABlockedPlayerReachesNobody) {
    post(ann, actions::addToBlackList, {{"id", eve.id}});
    EXPECT_EQ(post(eve, actions::addToFriends, {{"id", ann.id}}).status, 409);
    EXPECT_EQ(post(eve, actions::sendMessage, {{"id", ann.id}, {"message", "hi"}}).status, 409);
    // A gift is refused by a number in the reply, where the two actions above are refused by
    // status 409.
    EXPECT_EQ(give(eve, ann, 1, "a").asInt(), -2);
    EXPECT_EQ(ask(ann, actions::getUserChat, {{"id", eve.id}})["ignored"].asInt(), 0);
}

TEST_F(FriendsServer, StrangersNeitherReadNorDelete) {
    post(ann, actions::sendMessage, {{"id", bob.id}, {"message", "hi"}});
    give(ann, bob, 1, "a", true);
    EXPECT_EQ(post(eve, actions::deleteMessage, {{"id", 1}, {"message", "hi"}}).status, 403);
    // Even the giver may not delete a gift once it is with the receiver.
    EXPECT_EQ(post(ann, actions::deleteGift, {{"id", 1}}).status, 403);
    EXPECT_EQ(ask(bob, actions::getUserChat, {{"id", ann.id}})["chat"].size(), 1u);

    EXPECT_EQ(giftsOf(bob, eve)[0]["me"].asText(), "");
    // The receiver reads the message of an anonymous gift, but the sender's id and name stay
    // blank.
    const Json own = giftsOf(bob, bob)[0];
    EXPECT_EQ(own["me"].asText(), "secret");
    EXPECT_EQ(own["fr"].asInt(), 0);
    EXPECT_EQ(own["fr_name"].asText(), "");
}

TEST_F(FriendsServer, AnOrderIsDeliveredOnceEvenAfterItsGiftWasDeleted) {
    constexpr int weekOfVip = 21;
    EXPECT_EQ(give(ann, bob, weekOfVip, "a").asInt(), 1);
    post(bob, actions::deleteGift, {{"id", 1}});
    // The repeated order reports success again, yet adds no gift and no time: a second delivery
    // would make the 7 days below 14.
    EXPECT_EQ(give(ann, bob, weekOfVip, "a").asInt(), 1);
    EXPECT_TRUE(giftsOf(bob, bob).empty());
    EXPECT_EQ(account(bob).premiumType, 2);
    EXPECT_EQ(account(bob).premiumUntil, core->calendar.unixSeconds() + 7 * Calendar::secondsPerDay);
    EXPECT_EQ(account(ann).coins, Accounts::startingCoins);
}

TEST_F(FriendsServer, AnInvisiblePlayerIsNeverOnline) {
    const auto seenOnline = [&] { return ask(ann, actions::searchUser, {{"search", "bob"}})["on"][0].asInt(); };
    post(bob, actions::getFriendsList);
    // Refused while Bob has no premium days; the same request works once he has one.
    EXPECT_EQ(post(bob, actions::setInvisibile, {{"id", 1}}).status, 409);
    EXPECT_EQ(seenOnline(), 1);
    core->accounts.addPremiumDays(bob.id, 1);
    post(bob, actions::setInvisibile, {{"id", 1}});
    EXPECT_EQ(seenOnline(), 0);
}

}  // namespace
}  // namespace brambek::standin
