/*
 * Fills a scroll pane with one row per user and, for players without premium, lays a sponsor's
 * banner over its foot. The rows do not know each other: a tap sends SelectBlock over the bus,
 * each row lights up or goes dark by comparing the id, and the tapped one then asks for a chat or
 * a profile. Alerts reach the rows over the same bus. The banner takes two fetches, first its
 * record and then its picture.
 */
#include "screens/friends/user_list.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "platform/device.h"
#include "screens/friends/parts.h"
#include "screens/friends/scene_events.h"
#include "services/friends_api.h"
#include "shell/config.h"
#include "shell/event_dispatcher.h"
#include "shell/levels.h"
#include "toolkit/effects.h"

namespace brambek::friends {
namespace {

constexpr Vec2 listSize{376, 546};
constexpr float rowPitch = 86;
// The banner's upper edge is at 212 - 71 = 141 while the pane reaches down to 273, so this empty
// stretch lets the last row be scrolled up from behind it.
constexpr float roomAtEnd = 120;
constexpr Vec2 bannerSize{405, 142};
constexpr Vec2 bannerAt{0, 212};

constexpr std::size_t longestNick = 15;
constexpr float nickLeft = -96;
constexpr Color nickColor = Color::hex(0x968880);
constexpr Color selectedNickColor = Color::hex(0xF1FFB0);

class UserRow : public View {
public:
    UserRow(Game& game, const ListedUser& user) : View(game), user_(user) {
        addPicture({.image = "images/friends/friend-item1"});
        selection_ = &addPicture({.image = "images/friends/friend-item2"});
        addRoundAvatar(*this, user.id, {-142, -1}, 0.78f);
        if (user.isOnline) addPicture({.image = "images/friends/online", .at = {-116, 23}});
        addNick();
        alertSign_ = &addPicture({.image = "images/friends/exl", .at = {158, -1}});
        setAlert(user.alert);
        setSelected(false);

        onRelease(*this, [this] { choose(); });
        game.eventDispatcher.on<SelectBlock>(*this, [this](const auto& event) { setSelected(event.id == user_.id); });
        // The selected row ignores a new alert, so neither its sign nor the route that choose()
        // takes will change.
        game.eventDispatcher.on<AddAlert>(*this, [this](const auto& event) {
            if (event.id == user_.id && !selection_->isVisible) setAlert(1);
        });
        game.eventDispatcher.on<RemoveAlert>(*this, [this](const auto& event) {
            if (event.id == user_.id) setAlert(0);
        });
    }

private:
    void addNick() {
        // Staff rows show a translated contact name in place of the nick. It sits lower, at -2,
        // because no level line follows beneath it.
        const bool isPlayer = user_.role == ServiceRole::none;
        const std::string_view key = isPlayer                           ? ""
                                     : user_.role == ServiceRole::admin ? "admin_contact"
                                                                        : "support_contact";
        nick_ = &addLabel({.key = key,
                           .text = utf8Substring(isPlayer ? user_.nick : translate(key), 0, longestNick),
                           .at = {nickLeft, isPlayer ? -17 : -2},
                           .size = 24,
                           .anchor = anchor::left,
                           .maxWidth = 232});
        if (!isPlayer) return;
        const int level = showLevel(user_.experience, true);
        addRankBadge(*this, {nickLeft + 14, 16}, level);
        addLabel(
            {.text = toText(level), .at = {nickLeft + 36, 16}, .size = 20, .color = ink::gold, .anchor = anchor::left});
    }

    void setSelected(bool isSelected) {
        selection_->isVisible = isSelected;
        nick_->fill = isSelected ? selectedNickColor : nickColor;
    }

    // The flag is kept for choose(), which goes to the chat for exactly 1, while the sign shows
    // for any value but 0.
    void setAlert(int flag) {
        user_.alert = flag;
        alertSign_->isVisible = flag != 0;
    }

    void choose() {
        EventDispatcher& bus = game.eventDispatcher;
        bus.dispatch(SelectBlock{user_.id, nick_->text()});
        // The loader empties the profile area, so it has to come before the request, or it could
        // wipe out an answer that is given at once.
        bus.dispatch(ShowLoader{ShowLoader::user_block});
        if (user_.alert == 1 || user_.role != ServiceRole::none) {
            bus.dispatch(GetChat{user_.id});
        } else {
            bus.dispatch(GetUserInfo{user_.id});
        }
    }

    ListedUser user_;
    Picture* selection_ = nullptr;
    Picture* alertSign_ = nullptr;
    Label* nick_ = nullptr;
};

// The click is reported first, even when the link then proves to be no web address and nothing
// opens.
void followBanner(Game& game, const FriendsBanner& banner) {
    game.friendsAPI.bannerClicked(banner.id);
    // The campaign travels as the single value of referrer, so its own = and & are escaped as %3D
    // and %26. It is joined on with &, so the Android link must already have a query.
    const std::string link = game.config.isAndroid()
                                 ? banner.androidLink + "&referrer=utm_source%3D" + std::string(protocol::appID) +
                                       "%26utm_medium%3Dcpc%26utm_campaign%3Dfriends"
                                 : banner.otherLink;
    if (isWebAddress(link)) game.platform.device.openUrl(link);
}

void addSponsorBanner(View& place) {
    Game& game = place.game;
    game.friendsAPI.getBanner(place, [&game, &place](const FriendsBanner& banner) {
        // The callbacks hold the banner by value, because the picture and the click come after the
        // call that delivered the reference.
        game.friendsAPI.getBannerImage(banner, place, [&game, &place, banner](const std::string& file) {
            Button& button = place.addButton({.silent = true}, [&game, banner] { followBanner(game, banner); });
            shining(button.addPicture({.image = file, .size = bannerSize, .folder = Folder::documents}));
        });
    });
}

}  // namespace

void createFriendsList(const Builder& into, const std::vector<ListedUser>& users) {
    ScrollPane& list = into.addScrollPane({.size = listSize, .friction = 0.9f});
    // Rows are placed by their centres: three users stand at 43, 129 and 215, and the extent
    // becomes 3 * 86 + 120 = 378.
    float top = 0;
    for (const ListedUser& user : users) {
        list.items.add<UserRow>(into.game, user).moveTo({listSize.x / 2, top + rowPitch / 2});
        top += rowPitch;
    }
    list.setExtent(Vec2{listSize.x, top + roomAtEnd});
    if (!into.game.player.isPremium) addSponsorBanner(into.addView(bannerAt));
}

}  // namespace brambek::friends
