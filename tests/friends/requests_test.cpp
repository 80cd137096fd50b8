/*
 * Calls the friends API of Ann's game and compares the exact request body, field order included,
 * with a template. An intercept on her client records each body sent to the friends gateway and
 * answers in the server's place. The templates are filled with the user, the time and a signature
 * computed here from the text that the case says is signed.
 */
#include "protocol/signing.h"
#include "shell/config.h"
#include "tests/friends/two_players.h"

namespace brambek {
namespace {

using FriendsRequests = TwoPlayers;

TEST_F(FriendsRequests, HaveTheFieldsAndSignaturesThatTheServerExpects) {
    Game& game = games.game();
    FriendsAPI& api = game.friendsAPI;
    std::string body;
    // Requests to other addresses get the same empty reply but are not recorded, so they cannot
    // overwrite the body under test.
    games.client().link.intercept = [&](const HttpRequest& request) {
        if (request.url.ends_with("/brambek/friends_gateway.php")) body = request.body;
        return HttpResponse{.status = 200};
    };
    const auto ignore = [](auto&&...) {};

    // {u} is the user, {t} the time and {h} the signature with the device.
    const struct {
        Callback call;
        std::string_view body;
        // Empty for requests that carry no signature: their body has no {h}, so the signature
        // computed for them goes unused.
        std::string_view signedText;
    } cases[] = {
        {[&] { api.searchUser("a&b"); }, "searchUser&search=a%26b&userid={u}&t={t}&{h}&app=zq", "{u}a&b{t}"},
        {[&] { api.getFriendsList(); }, "getFriendsList&userid={u}&t={t}&{h}&app=zq&lang=en&format=1", "{u}{t}"},
        {[&] { api.getIgnoredUsersList(); }, "getIgnoredUsersList&userid={u}&t={t}&{h}&app=zq", "{u}{t}"},
        {[&] { api.getUserChat(7); }, "getUserChat&id=7&userid={u}&t={t}&{h}&app=zq&lang=en&format=1", "{u}7{t}"},
        {[&] { api.getNewChatMessages(7, -1, api, ignore); },
         "getNewChatMessages&id=7&userid={u}&t={t}&maxID=-1&{h}&app=zq&lang=en&format=1", "{u}7{t}-1"},
        {[&] { api.userPerformAction(RelationAction::friend_request, 7); },
         "friendRequest&id=7&userid={u}&t={t}&{h}&app=zq", "{u}7{t}"},
        {[&] { api.sendMessage(7, "hi"); }, "sendMessage&id=7&userid={u}&message=hi&t={t}&{h}&app=zq", "{u}7{t}"},
        {[&] { api.getAllUserGifts(7, api, ignore); }, "getAllUserGifts&app=zq&id=7&userid={u}", ""},
        {[&] { api.getAllGiftsToSend(api, ignore); }, "getAllGiftsToSend&app=zq&userid={u}&gift_tiers=1", ""},
        {[&] {
             // The signed text joins the receiver 7 and the gift 3 without a separator, hence "73"
             // after the user.
             api.sendGift({7, 3, "hi", true, "key"});
         },
         "sendGift&id=7&userid={u}&giftID=3&t={t}&message=hi&anonym=1&{h}&app=zq&order=key", "{u}73{t}"},
        {[&] { api.setInvisibile(false, api, ignore); }, "setInvisibile&id=0&userid={u}&t={t}&{h}&app=zq", "{u}0{t}"},
        {[&] { api.changeSetting("x", api, ignore); }, "changeSetting&message=x&userid={u}&t={t}&{h}&app=zq",
         "{u}x{t}"},
        {[&] { api.getAnonymousGiftBan(7, api, ignore); },
         "getSetting&message=anonymous_gifts_ban&id=7&userid={u}&t={t}&{h}&app=zq", "{u}anonymous_gifts_ban{t}"},
        {[&] { api.getBanner(api, ignore); }, "getBanner&app=zq&search=en", ""},
        {[&] { api.postAction(7, "link"); }, "postAction&id=7&userid={u}&t={t}&{h}&app=zq&pa=link", "{u}7{t}"},
    };
    for (const auto& request : cases) {
        // Read anew for each case and just before the call, since the waits may carry the clock
        // into another second and the time is part of both body and signature.
        const std::string time = std::to_string(games.world().clock().unixSeconds());
        const auto filled = [&](std::string_view text) {
            // For user 12 at time 1000, "{u}7{t}" becomes "1271000".
            return replaceAll(replaceAll(text, "{u}", std::to_string(id(ann))), "{t}", time);
        };
        const std::string& device = game.player.device_id;
        const std::string signature =
            "hash=" + enhashdid(game.config.signing, device, filled(request.signedText)) + "&deviceID=" + device;
        request.call();
        games.wait(50);
        // The body is not cleared between cases. A call that sent nothing would leave the previous
        // request here, which differs from the expected one.
        EXPECT_EQ(body, "action=" + replaceAll(filled(request.body), "{h}", signature));
    }
    // The intercept refers to the local body, while the client belongs to the fixture and outlives
    // this function.
    games.client().link.intercept = nullptr;
}

}  // namespace
}  // namespace brambek
