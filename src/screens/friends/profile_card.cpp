/*
 * Lays out a user's profile as a card and shows it in a window of its own or inside another view.
 * openProfile fetches the profile, showUserFullProfile opens the window unless one is already
 * there, and the window places the card through showProfileInfo. The card is built once from the
 * profile it is given and does not follow later changes. A relation button sends its action and
 * stays locked, without redrawing the others.
 */
#include "screens/friends/profile_card.h"

#include "base/numbers.h"
#include "screens/friends/parts.h"
#include "services/friends_api.h"
#include "shell/dictionary.h"
#include "shell/levels.h"
#include "toolkit/avatar.h"

namespace brambek::friends {
namespace {

// Positions count from the middle of the card, which reaches from -256 to 256. The facts begin at
// -78, to the right of the avatar, and their values at 72.
constexpr float edge = 256;
constexpr float factsLeft = -78;
constexpr float factValueLeft = 72;
constexpr float buttonsY = -22;
constexpr float buttonOffset = 104;

struct RelationButton {
    std::string_view label;
    std::string_view look;
    std::string_view icon;
    /// Nothing for the one that only informs.
    std::optional<RelationAction> action;
};

// Gives one button or two, which is what the constructor has places for. The texts are literals,
// so the views in the result stay valid.
std::vector<RelationButton> buttonsFor(Relation relation) {
    using enum RelationAction;
    switch (relation) {
        case Relation::ignored: return {{"remove_from_black_list", "red-wide", "back-arrow", remove_from_black_list}};
        case Relation::askedByThem:
            return {{"friend_request", "green", "add-icon", friend_request},
                    {"reject_request", "red", "ban-icon", reject_request}};
        case Relation::friends: return {{"remove_from_friends", "red", "ban-icon", remove_from_friends}};
        case Relation::askedByPlayer:
            // The first entry has no action and just tells that the request is pending; the second
            // withdraws it.
            return {{"request_sent", "green-dark", "sandclock-icon", std::nullopt},
                    {"cancel_request", "red", "back-arrow", cancel_request}};
        // Leaves the switch for the pair below, which also serves a value that matches no case.
        case Relation::none: break;
    }
    return {{"add_to_friends", "green", "add-icon", add_to_friends},
            {"add_to_black_list", "red", "ban-icon", add_to_black_list}};
}

class ProfileCard : public View {
public:
    ProfileCard(Game& game, const UserProfile& profile) : View(game) {
        // Without complete data the card stays empty, though the window around it still opens.
        if (!profile.isComplete) return;
        addGoldText({.text = profile.name,
                     .at = {-edge, -282},
                     .hexColor = getUserNickColor(profile.premiumType, profile.color),
                     .anchorX = 0,
                     .maxWidth = 2 * edge,
                     .premiumType = profile.premiumType});
        showUserAvatar(*this,
                       {.userID = profile.id, .at = {-178, -165}, .scale = 0.92f, .premiumType = profile.premiumType});
        addCountry(profile.country, -216);
        addFact("in_game_since", profile.reg, -165, 0);
        addLevel(showLevel(profile.exp, true), -114);

        const auto buttons = buttonsFor(profile.relation);
        // A single button stands in the middle. Of two, the first gets -104, and the exchange
        // leaves 104 for the second.
        float buttonX = buttons.size() == 1 ? 0 : -buttonOffset;
        for (const RelationButton& button : buttons)
            addRelationButton(button, profile.id, std::exchange(buttonX, buttonOffset));
        addStatistics(profile);
    }

private:
    // The line beneath runs from -78 to 256, so its centre is 89 and its width 334. `indent` moves
    // the value to the right and narrows it by as much, so it still ends at the edge.
    void addFact(std::string_view key, std::string_view value, float line, float indent) {
        addPicture({.image = "images/friends/line",
                    .at = {(factsLeft + edge) / 2, line + 25},
                    .size = Vec2{edge - factsLeft, 2},
                    .alpha = 0.5f});
        addLabel({.key = key,
                  .at = {factsLeft, line},
                  .size = 20,
                  .color = ink::muted,
                  .anchor = anchor::left,
                  .maxWidth = factValueLeft - factsLeft - 10});
        addLabel({.text = value,
                  .at = {factValueLeft + indent, line},
                  .size = 22,
                  .anchor = anchor::left,
                  .maxWidth = edge - factValueLeft - indent});
    }

    void addCountry(std::string_view code, float line) {
        // A code that the dictionary does not know gives a null pointer, which becomes an empty
        // name and the "_unknown" flag.
        const Country* country = game.dictionary.country(code);
        addFact("country", country ? country->name : "", line, 32);
        // The flag covers 72 to 96, and the indent of 32 starts the name at 104.
        addPicture({.image = "images/netplay/flags/" + (country ? country->upper : "_unknown") + ".png",
                    .at = {factValueLeft + 12, line},
                    .size = Vec2{24, 24}});
    }

    void addLevel(int level, float line) {
        // The indent of 40 leaves room for the badge, which is centred at 86.
        addFact("LEVEL", toText(level), line, 40);
        addRankBadge(*this, {factValueLeft + 14, line}, level);
    }

    void addRelationButton(const RelationButton& kind, UserID user, float across) {
        // The wide button stands alone and has room for a longer label. The icon is placed from
        // the same width, at -87.5 there and at -53 on the others.
        const float labelWidth = kind.look == "red-wide" ? 169 : 100;
        View& button = addView({across, buttonsY});
        button.addPicture({.image = "images/friends/btn-" + std::string(kind.look)});
        button.addPicture({.image = "images/friends/" + std::string(kind.icon), .at = {-labelWidth / 2 - 3, -3}});
        button.addRichText({.key = kind.label,
                            .at = {21, -3},
                            .width = labelWidth,
                            .size = 16,
                            .color = kind.action ? ink::caption : ink::muted});
        // Without an action the button is drawn with a muted label and takes no taps.
        if (!kind.action) return;
        // The action is copied out of `kind`, whose list is gone once the constructor ends. The
        // button is locked and dimmed before the request, and nothing in the card unlocks it.
        const auto act = [this, &button, user, action = *kind.action] {
            button.isLocked = true;
            button.alpha = 0.8f;
            game.friendsAPI.userPerformAction(action, user);
        };
        onRelease(button, [&button, act] { push(button, act); });
    }

    void addStatistics(const UserProfile& profile) {
        const std::int64_t total = profile.wins + profile.loses;
        const StatisticsRow rows[] = {
            {"statistics_wins", "win", toText(profile.wins), ink::green},
            {"statistics_loses", "defeat", toText(profile.loses), ink::red},
            {"statistics_total", "games", toText(total), ink::cream},
            {"success_uncap", "luck", toText(total > 0 ? 100 * profile.wins / total : 0) + "%", ink::gold},
        };
        addHeading(*this, {.key = "online_statistics", .at = {0, 56}});
        // The four rows stand at 112, 167, 222 and 277.
        float line = 112;
        for (const auto& row : rows) {
            addStatisticsRow(*this, line, row);
            line += 55;
        }
    }
};

class FullProfileWindow : public TallWindow {
public:
    FullProfileWindow(Game& game, const UserProfile& profile) : TallWindow(game, "player_profile", 0.8f) {
        showProfileInfo(*this, profile, {0, 26});
    }
};

}  // namespace

View& showProfileInfo(const Builder& into, const UserProfile& profile, Vec2 at) {
    // The card belongs to the view it is added to, so the returned reference is good no longer
    // than that view keeps it.
    View& card = into.target().add<ProfileCard>(into.game, profile);
    card.moveTo(at);
    return card;
}

void showUserFullProfile(Game& game, const UserProfile& profile) {
    // Checked when the profile has come and not at the tap, so of two quick taps the second answer
    // finds the window open and is dropped. A window that is already closing does not count.
    if (!isOpen<FullProfileWindow>(game)) openDialog<FullProfileWindow>(game, profile);
}

void openProfile(Game& game, UserID user, const Owner& parent) {
    game.friendsAPI.getUserInfo(user, parent,
                                [&game](const UserProfile& profile) { showUserFullProfile(game, profile); });
}

}  // namespace brambek::friends
