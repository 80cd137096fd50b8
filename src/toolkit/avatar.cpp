/*
 * Stacks a photo, its frame, two timer rings and the ornaments of a tier into one tappable view. A
 * picture from the resources shows from the start; unless it is a computer player's, a downloaded
 * photo may replace it later. A tap is sent out as an event, so the avatar does not open the
 * profile itself. Rank badges are drawn here too, from a score or a level.
 */
#include "toolkit/avatar.h"

#include "base/numbers.h"
#include "services/downloads.h"
#include "shell/event_dispatcher.h"
#include "shell/levels.h"
#include "toolkit/effects.h"
#include "toolkit/press.h"

namespace brambek {
namespace {

constexpr Vec2 frameSize{192, 192};
constexpr Vec2 photoSize = Vec2{256, 256} * 0.515f;
constexpr std::string_view ribbons[] = {"images/avatar/ribbon-prem-rb@2x.png", "images/avatar/ribbon-vip-rb@2x.png",
                                        "images/avatar/ribbon-elite-rb@2x.png"};

std::string firstPhoto(const AvatarSpec& spec) {
    return spec.useBotFolder ? "images/bot_avatars/" + toText(spec.userID) + ".jpg" : "images/netplay/def-ava.jpg";
}

}  // namespace

// Pictures are created in the order the header declares them, which puts the photo beneath the
// frame and the rings.
Avatar::Avatar(Game& game, const AvatarSpec& spec)
    : View(game),
      photo(newImage(firstPhoto(spec), {}, photoSize)),
      base(newImage("images/avatar/base@2x.png", {}, frameSize)),
      bgActive(newImage("images/avatar/timer-fill@2x.png", {}, frameSize)),
      bgTimerFillDummy(newImage("images/avatar/timer-dummy@2x.png", {}, frameSize)) {
    moveTo(spec.at);
    setScale(spec.scale);
    // At 1 the clock ring is wiped away, so even when enabled it stays unseen until its progress
    // is lowered.
    bgActive.effect = Effect::radialWipe(1);
    enableDisableTimer(spec.enableTimer);
    // Held within the known tiers, because the number picks a file name and indexes `ribbons`.
    addTier(std::clamp(spec.premiumType.value_or(game.player.premiumType), noPremium, eliteTier));
    // Has to follow `addTier`, which creates the shine.
    if (spec.disableShining) disableShining();

    onRelease(base, [this, &game, spec] {
        if (!spec.isClickable || spec.userID == game.player.userID) return;
        game.eventDispatcher.dispatch(AvatarTapped{.userID = spec.userID, .parent = *this});
    });
    if (!spec.useBotFolder) showPhotoWhenFetched(game, photo, spec.userID, spec.clearCache);
}

void Avatar::addTier(int premiumType) {
    addPicture(
        {.image = "images/avatar/frame" + toText(premiumType + 1) + ".png", .size = frameSize, .blend = Blend::add});
    if (premiumType == noPremium) return;
    shine_ = shining(newImage(ribbons[premiumType - premiumTier], {26.5, 25}, Vec2{128, 128}));
}

void Avatar::enableDisableTimer(bool isEnabled) {
    bgActive.alpha = isEnabled ? 1 : 0;
    bgTimerFillDummy.alpha = isEnabled ? 0 : 1;
}

Avatar& showUserAvatar(const Builder& into, const AvatarSpec& spec) {
    return into.target().add<Avatar>(into.game, spec);
}

void showPhotoWhenFetched(Game& game, Picture& photo, UserID userID, bool clearCache) {
    const auto showPhoto = [&photo, &game](const std::optional<std::string>& file) {
        if (!file) return;
        auto texture = game.stage.pictures.load(*file, Folder::caches);
        // A file that came but cannot be drawn loads as a placeholder, which must not replace the
        // picture already shown.
        if (!texture->isPlaceholder) photo.setTexture(std::move(texture));
    };
    game.downloads.getImagePath(photo, userID, showPhoto, clearCache);
}

Picture& getRankImage(const Builder& into, Vec2 at, std::int64_t globalScore, bool skipLevelCalculation) {
    constexpr std::int64_t beyondEveryRank = 10'000;
    // Clamped before narrowing to int: 50,000 becomes 10,000 and -3 becomes 0.
    const int level = skipLevelCalculation ? static_cast<int>(std::clamp<std::int64_t>(globalScore, 0, beyondEveryRank))
                                           : showLevel(globalScore, true);
    return into.addSheetFrame("ranks", toText(rankFrame(level)), at);
}

}  // namespace brambek
