/*
 * Follows a gift from Ann's choice of a picture to Bob's row in the store, for each way of paying:
 * coins, crystals, the store and the web. A paid gift is also kept in the client's secured
 * settings until its delivery is settled, and the later tests cut the link, fail the answers or
 * fill that queue. They check that a gift arrives once and is paid for once, by comparing
 * balances, requests sent and rows delivered.
 */
#include "tests/friends/two_players.h"

namespace brambek {
namespace {

using testing::IsEmpty;

class Gifts : public TwoPlayers {
protected:
    // Leaves the confirmation window open; send presses the button in it, so choose has to come
    // first.
    void choose(std::string_view picture) {
        openChat(ann);
        press(ann, "image images/friends/gift-add");
        press(ann, fmt::format("image {}", picture));
    }
    void send() { press(ann, "key friends_send"); }

    // Asks the server's store, so it counts what has arrived and not what the client believes it
    // has sent.
    std::int64_t delivered() const {
        return store().number("SELECT count(*) FROM gifts WHERE recipient = ?", {id(bob)});
    }
    // Keys start with a slot number, as in gift1giftID; an empty result means that the slot is
    // free.
    std::optional<std::string> queued(std::string_view key) const {
        return games.game().settings.getSettingSecured(key);
    }
    FriendsAPI& api() const { return games.game().friendsAPI; }
};

TEST_F(Gifts, ForCoinsWithAMessageThatOnlyTheOwnerReads) {
    choose("treats_kvass");
    on(ann, "tap image images/friends/gift-message \n type Cheers \n enter");
    send();
    EXPECT_EQ(account(ann).coins, startingCoins - 1500);
    EXPECT_FALSE(games.sees("key friends_choose_gift"));
    press(ann, "key OK");
    press(ann, "image images/friends/more");
    EXPECT_TRUE(games.sees("text Ann"));
    // Ann wrote the message, but in Bob's list of gifts she sees just her name, with no text and
    // no button to delete.
    EXPECT_FALSE(games.sees("text Cheers"));
    EXPECT_FALSE(games.sees("image images/friends/gift-delete"));

    on(bob, "scene lobby \n until key friends_youve_received_a_gift");
    press(bob, "key OK");
    EXPECT_TRUE(games.sees("text Cheers", bob));
    press(bob, "image images/friends/gift-delete");
    EXPECT_FALSE(games.sees("text Cheers", bob));
}

TEST_F(Gifts, OneWhosePictureFailsOrNeverComesCanStillBeSent) {
    const auto isKvass = [](const HttpRequest& request) { return contains(request.url, "/presents/treats/kvass"); };
    games.client().link.intercept = [isKvass](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (!isKvass(request)) return std::nullopt;
        // The first gift's picture is refused, so the loader stays in its place and has to work as
        // the button.
        return HttpResponse{.status = 404};
    };
    choose("loader");
    send();
    EXPECT_EQ(account(ann).coins, startingCoins - 1500);
    press(ann, "key OK");
    games.client().link.intercept = nullptr;

    // The second time the request is left without an answer, which must not block sending either:
    // two gifts at 1500 make 3000.
    games.client().link.hold = isKvass;
    press(ann, "image images/friends/gift-add");
    press(ann, "image loader");
    send();
    EXPECT_EQ(account(ann).coins, startingCoins - 3000);
    games.client().link.hold = nullptr;
}

TEST_F(Gifts, TwoQuickTapsOpenOneConfirmation) {
    openChat(ann);
    press(ann, "image images/friends/gift-add");
    // One step back closes one window. Had the second tap opened another confirmation, it would
    // still be seen here.
    on(ann, "tap image treats_tea \n tap image treats_kvass \n wait 800 \n back \n wait 800");
    EXPECT_FALSE(games.sees("key friends_send_a_gift"));
    EXPECT_TRUE(games.sees("key friends_choose_gift"));
}

TEST_F(Gifts, AMessageWithoutBlanksStaysOnItsParchment) {
    api().sendGift({.id = id(bob), .giftID = 1, .message = std::string(170, 'w')});
    on(bob, "wait 200 \n scene lobby \n until key friends_youve_received_a_gift");
    press(bob, "key OK");
    std::size_t shown = 0;
    const Json screen = games.run("@2 look");
    for (const Json& node : screen["nodes"]) {
        const std::string text = node["text"].asText().value_or("");
        // Adds up the letters of the lines that fit into 450, so reaching 170 means that none was
        // lost and no line runs over the edge.
        if (text.starts_with("www") && node["w"].asNumber() <= 450) shown += std::ranges::count(text, 'w');
    }
    EXPECT_EQ(shown, 170u);
}

TEST_F(Gifts, ForCrystalsAndAnonymously) {
    choose("tokens_heart");
    press(ann, "image images/checkbox");
    send();
    EXPECT_EQ(account(ann).crystals, 15);
    EXPECT_EQ(account(ann).coins, startingCoins);
    EXPECT_EQ(store().number("SELECT anonymous FROM gifts"), 1);
    // Once the gift has been delivered, its slot in the queue must be free again.
    EXPECT_FALSE(queued("gift1giftID"));
}

TEST_F(Gifts, ForMoneyInTheStore) {
    choose("treasures_cup");
    send();
    // Choosing to send only opens the purchase; nothing may arrive before it is paid for.
    EXPECT_EQ(delivered(), 0);
    press(ann, "key test_store_buy");
    on(ann, "until key friends_gift_sent");
    EXPECT_EQ(delivered(), 1);
}

TEST_F(Gifts, ForMoneyOnTheWeb) {
    on(ann, "webpayment");
    choose("treasures_cup");
    send();
    press(ann, "key payment_web");
    press(ann, "text Pay");
    on(ann, "until key friends_gift_sent");
    EXPECT_EQ(delivered(), 1);
    // The gift arrives without a sendGift from the client, so after a web payment the server
    // delivers it by itself.
    EXPECT_THAT(games.sent("sendGift"), IsEmpty());
}

TEST_F(Gifts, NothingIsChargedForOneThatThePlayerMayNotSend) {
    store().run("INSERT INTO options VALUES (?, 'anonymous_gifts_ban', 1)", {id(bob)});
    choose("tokens_bouquet");
    press(ann, "image images/checkbox");
    EXPECT_TRUE(games.sees("key friends_anonymous_gifts_banned"));
    press(ann, "key OK");

    send();
    EXPECT_TRUE(games.sees("text \"Not enough crystals: you need 5 more\""));
    press(ann, "key OK");
    // Enough crystals to pass the check on the price, so the next one, for premium, gets its turn.
    on(ann, "setsecured crystals 25");
    send();
    EXPECT_TRUE(games.sees("key friends_you_need_premium"));
    // Both refusals must come before the first request that would charge or send.
    EXPECT_THAT(games.sent("updateCrystals"), IsEmpty());
    EXPECT_THAT(games.sent("sendGift"), IsEmpty());
}

TEST_F(Gifts, ASecondTryKeepsTheOrderAndCostsNothing) {
    choose("treats_kvass");
    games.client().link.intercept = [](const HttpRequest& request) -> std::optional<HttpResponse> {
        // Answers in place of the server, so the first try is paid for but never delivered.
        if (!contains(request.body, "action=sendGift")) return std::nullopt;
        return HttpResponse{.status = 200, .body = "0"};
    };
    send();
    EXPECT_TRUE(games.sees("key friends_gift_sending_failed"));
    press(ann, "key OK");

    games.client().link.intercept = nullptr;
    // With no coins left, the second try can only pass because the gift is already paid for.
    on(ann, "setsecured balance 0");
    send();
    const auto sent = games.sent("sendGift");
    ASSERT_EQ(sent.size(), 2u);
    // The same order number ties both tries to one purchase: two requests, one charge of 1500 and
    // one delivery.
    EXPECT_EQ(sent[0].get("order"), sent[1].get("order"));
    EXPECT_EQ(account(ann).coins, startingCoins - 1500);
    EXPECT_EQ(delivered(), 1);
}

TEST_F(Gifts, OneSentAcrossACutLinkArrivesOnceAfterARestart) {
    choose("treats_kvass");
    on(ann, "link down");
    send();
    on(ann, "link up \n restart \n until scene menu");
    // The second visit to the lobby would send the gift again if the first had left it in the
    // queue.
    for (int visit = 0; visit < 2; ++visit) on(ann, "scene lobby \n wait 1000 \n scene menu");
    EXPECT_EQ(delivered(), 1);
    // Sets only a lower limit, since the charge was made while the link was down: no more than one
    // price may be gone.
    EXPECT_GE(account(ann).coins, startingCoins - 1500);
    EXPECT_FALSE(queued("gift1giftID"));
}

TEST_F(Gifts, TheAnswerForAQueuedOneLeavesAnothersWindowOpen) {
    api().savePaidGiftToSecuredSettings({.id = id(bob), .giftID = 1});
    choose("treats_kvass");
    // Sends the queued gift while the window for another is open; its answer must not close that
    // window.
    api().checkAndSendPaidGift();
    games.wait(500);
    EXPECT_EQ(delivered(), 1);
    EXPECT_TRUE(games.sees("key friends_send_a_gift"));
}

TEST_F(Gifts, TheQueueHoldsFiveAndGivesUpAfterTenResends) {
    // Each call returns an order, even for the sixth gift, which finds no free slot and is not
    // kept.
    for (int gift = 1; gift <= 6; ++gift)
        EXPECT_NE(api().savePaidGiftToSecuredSettings({.id = id(bob), .giftID = gift}), "");
    EXPECT_EQ(queued("gift5giftID"), "5");
    EXPECT_FALSE(queued("gift6giftID"));

    games.answer("sendGift", "0");
    // Each check sends one gift, the first in the queue. Ten go out for gift 1, and the eleventh
    // drops it instead of sending.
    for (int show = 0; show < 11; ++show) api().checkAndSendPaidGift();
    games.wait(100);
    EXPECT_EQ(games.sent("sendGift").size(), 10u);
    EXPECT_FALSE(queued("gift1giftID"));

    games.answer("sendGift", "-2");
    // Has the same gift number as the third slot but another order, so its refusal must not clear
    // that slot. Gift 2, sent by the check that follows, is refused under its own order and goes.
    // The other slots do not move up.
    api().sendGift({.id = id(bob), .giftID = 3, .order = "another"});
    api().checkAndSendPaidGift();
    games.wait(100);
    EXPECT_FALSE(queued("gift2giftID"));
    EXPECT_EQ(queued("gift3giftID"), "3");
}

}  // namespace
}  // namespace brambek
