/// A player's photo in the frame of their tier, and the badge of their rank.
#pragma once

#include "shell/player.h"
#include "toolkit/view.h"

namespace brambek {

/// An avatar was tapped. The profile is to open once it has been fetched, unless `parent` has gone by then.
struct AvatarTapped {
    static constexpr std::string_view name = "avatarTapped";
    UserID userID = 0;
    Handle<Node> parent;
};

struct AvatarSpec {
    /// With `useBotFolder`, the number of a computer player's picture.
    UserID userID = 0;
    Vec2 at;
    float scale = 1;
    /// The local player's by default.
    std::optional<int> premiumType;
    /// A tap opens the profile, unless it is the local player's own.
    bool isClickable = false;
    bool clearCache = false;
    bool useBotFolder = false;
    bool disableShining = false;
    bool enableTimer = false;
};

/// 192 units across. It takes every touch that reaches it.
class Avatar : public View {
public:
    Avatar(Game& game, const AvatarSpec& spec);

    void disableShining() { safeRemove(shine_); }
    /// Shows the ring of the turn clock, or else the idle ring.
    void enableDisableTimer(bool isEnabled);

    Picture& photo;
    Picture& base;
    /// The ring of the turn clock: all of it shows at `effect.progress()` 0, and none at 1.
    Picture& bgActive;
    Picture& bgTimerFillDummy;

private:
    void addTier(int premiumType);

    Handle<Picture> shine_;
};

Avatar& showUserAvatar(const Builder& into, const AvatarSpec& spec);

/// Puts the user's photo into `photo` when it has come. Without one, `photo` stays as it is.
void showPhotoWhenFetched(Game& game, Picture& photo, UserID userID, bool clearCache = false);

/// The badge for an experience score or, with `skipLevelCalculation`, for a level.
Picture& getRankImage(const Builder& into, Vec2 at, std::int64_t globalScore, bool skipLevelCalculation = false);

}  // namespace brambek
