/// Shows every element and effect of the toolkit, and leaves the pictures in build/gallery/ to be looked at.

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/sprite.h"
#include "screens/common/report_user.h"
#include "tests/toolkit/bare_game.h"
#include "toolkit/avatar.h"
#include "toolkit/card_tile.h"
#include "toolkit/checkbox.h"
#include "toolkit/color_picker.h"
#include "toolkit/custom_popup.h"
#include "toolkit/effects.h"
#include "toolkit/gold_text.h"
#include "toolkit/nine_slice.h"
#include "toolkit/rewards_flight.h"
#include "toolkit/rich_text.h"
#include "toolkit/text_entry.h"

namespace brambek {
namespace {

// The page is a default member initialiser, so it is bound after the base has made the game and
// before the constructor's body lays the backdrop on it. The backdrop has to come first, as
// whatever is added later is drawn over it.
class Gallery : public BareGame {
protected:
    Gallery() : BareGame({.lang = "ru"}) { page.newRect(game.stage.center(), game.stage.size(), Color::hex(0x0B302F)); }

    // No pixels are compared. What can fail here is the list of problems, which must still be
    // empty after the shot, so a picture that is missing and reported fails the test even if
    // nobody looks at the result. The folder is relative to the working directory, and creating
    // one that exists is harmless.
    void shoot(std::string_view name) {
        std::filesystem::create_directories("gallery");
        games.run(fmt::format("shot gallery/{}.png", name));
        EXPECT_THAT(games.problems(), testing::IsEmpty());
    }

    Screen& page = screen();
};

TEST_F(Gallery, Controls) {
    page.addFrame({.image = "images/daily-reward/popup-sliced", .at = {340, 384}, .size = {640, 720}});
    page.addTitle("account_settings", {340, 75}, 500);
    page.addButton({.image = "images/btn-def", .label = "yes", .at = {180, 170}}, {});
    page.addButton({.image = "images/btn-def", .label = "auth_forgot_password", .at = {400, 170}}, {})
        .setEnabled(false);
    page.addLoader({570, 170});
    page.addCheckbox({.label = "no", .at = {110, 260}}, {});
    page.addCheckbox({.label = "yes", .at = {240, 260}, .checked = true}, {});
    page.addCheckbox({.label = "no", .at = {380, 260}, .isRadio = true}, {});
    page.addCheckbox({.label = "yes", .at = {510, 260}, .checked = true, .isRadio = true}, {});
    // The marker `##NUMBER##` becomes a gold 12, and `#N#` starts a new line.
    page.addRichText({.text = "Сезон ##NUMBER## завершён! #N# Награды ждут тех, кто сыграл хотя бы одну партию.",
                      .at = {340, 370},
                      .replaces = {{"##NUMBER##", "12"}},
                      .replacecolor = ink::gold});
    // These are the backgrounds of the three text entries below, at the same heights. They are
    // added first so that the entries lie on top of them.
    for (const int y : {480, 560, 640}) page.addPicture({.image = "images/friends/message", .at = {340, y}});
    page.addTextEntry({.placeholder = "auth_password", .at = {340, 480}});
    page.addTextEntry({.at = {340, 560}, .isSecure = true}).setText("secret");
    // The last entry gets a long text and the focus, to show how it treats both together. The two
    // above it show a placeholder and a secure text.
    TextEntry& entry = page.addTextEntry({.at = {340, 640}});
    entry.setText("Очень длинное сообщение для друга");
    entry.focus();

    for (int mode = 0; mode < 12; ++mode) {
        // Three columns, filled row by row: mode 7 is in column 1 and row 2, so it stands at 1025,
        // 210.
        const Vec2 at{810 + mode % 3 * 215, 70 + mode / 3 * 70};
        page.addGoldText({.text = fmt::format("Gold {}", mode), .at = at, .size = 43, .animationMode = mode});
    }
    page.addGoldText(
        {.text = "Элита", .at = {720, 360}, .size = 43, .hexColor = "cfa5fa", .anchorX = 0, .premiumType = 3});
    auto& picker = page.add<ColorPicker>(game);
    picker.moveTo({860, 450});
    picker.setHueAndColorMarker("3c9ad0");
    games.wait(300);
    shoot("controls");
}

TEST_F(Gallery, PicturesAndEffects) {
    // One avatar and one rank picture for each tier from 0 to 3. Tier 2, for example, puts its
    // avatar at x 510 and its rank picture at x 1220, with 141 as the rank value.
    for (int tier = 0; tier <= 3; ++tier) {
        showUserAvatar(page,
                       {.userID = tier + 1, .at = {110 + 200 * tier, 110}, .premiumType = tier, .useBotFolder = true});
        getRankImage(page, {1100 + 60 * tier, 110}, 1 + 70 * tier, true);
    }
    // The progress is set by hand, so that the timer is seen part of the way through without
    // waiting for it.
    showUserAvatar(page, {.userID = 71, .at = {910, 110}, .enableTimer = true}).bgActive.effect.progress() = 0.3f;
    showCardImage(page, {.id = 10, .at = {160, 420}});
    showCardImage(page, {.id = 15, .at = {450, 420}, .stars = 4});
    showCardImage(page, {.id = 1, .at = {730, 420}});
    showCardImage(page, {.id = 2, .at = {990, 420}, .onlyImage = true}).setSelected(true);

    shining(page.addPicture({.image = "images/btn-def", .at = {140, 560}}));
    // This and the flicker below are handed the game's own generator, so another random effect
    // placed before them can change how they look in the picture.
    playGlare(game.random, page, page.addPicture({.image = "images/results/flying-coin", .at = {330, 560}}));
    flicker(game.random,
            page.addPicture({.image = "images/daily-reward/flare-add", .at = {450, 560}, .blend = Blend::add}));
    pulsateObject(page.addPicture({.image = "images/shop-new/crystal", .at = {560, 560}, .size = Vec2{53, 71}}));
    startBreath(page.addSheetFrame("masti", "trump-hearts-checked", {660, 560}));
    NineSlice& bar =
        page.addFrame({.image = "images/daily-reward/item-sliced-def-r", .at = {400, 680}, .size = {500, 70}});
    // The frame is made of several slices. The effect is put on a snapshot of the whole group, so
    // that it runs across the bar as one picture and not over each slice by itself.
    groupToSnapshot(bar).effect = Effect::premiumShine();
    page.addSprite("chest", {900, 620}).play();
    addParallaxEffect(page.newImage("images/menu-bg.jpg", {1200, 560}, Vec2{312, 144}),
                      {.paint1 = "images/menu-bg.jpg", .paint2 = "images/menu-bg-d.jpg"});
    TextEntry& note = page.addTextEntry({.at = {1200, 700}, .size = {280, 100}, .align = Align::center, .wraps = true});
    note.setText("С днём рождения, дорогой друг!");
    note.focus();
    // Several animations run at once, and the shot catches one moment of them. Another wait gives
    // another phase of each, so pictures from before and after such a change cannot be compared.
    games.wait(2950);
    shoot("pictures");
}

TEST_F(Gallery, FillEffects) {
    // Each name is also the label under its sample. The first entry is a default effect, which
    // gives the untouched picture to compare the others with.
    const std::pair<const char*, Effect> effects[] = {
        {"none", {}},
        {"hue", Effect::hue(120)},
        {"saturation", Effect::saturation(0.3f)},
        {"brightness", Effect::brightness(0.25f)},
        {"greyscale", Effect::greyscale()},
        {"linearWipe", Effect::linearWipe(0.6f, 0.2f)},
        {"radialWipe", Effect::radialWipe(0.3f, 0.05f)},
        {"blur", Effect::blur(6, 6)},
        {"inactive", Effect::inactive()},
        {"premiumShine", Effect::premiumShine()},
        {"depthParallax", Effect::depthParallax(0.05f)},
        {"depthParallax2", Effect::depthParallax2(0.05f)},
        {"goldGradientLiquid", Effect::goldGradientLiquid()},
        {"goldWave", Effect::goldWave()},
        {"goldShine", Effect::goldShine()},
        {"goldGradient", Effect::goldGradient(3)},
    };
    for (std::size_t i = 0; i < std::size(effects); ++i) {
        const auto& [name, effect] = effects[i];
        // Six to a row: index 8 is in column 2 of row 1, at 560, 370. The casts come after the
        // integer division, which has to drop the remainder to give the row.
        const Vec2 at{100 + static_cast<float>(i % 6) * 230, 120 + static_cast<float>(i / 6) * 250};
        // The two depth effects are given a second picture as `paint2`, so they are shown on the
        // menu background, which has one to match. The other effects share one avatar.
        const bool parallax = effect.kind == EffectKind::depthParallax || effect.kind == EffectKind::depthParallax2;
        Picture& picture = parallax
                               ? page.addPicture({.image = "images/menu-bg.jpg", .at = at, .size = Vec2{200, 150}})
                               : page.addPicture({.image = "images/bot_avatars/18", .at = at, .size = Vec2{150, 150}});
        if (parallax) picture.paint2 = game.stage.pictures.load("images/menu-bg-d.jpg");
        picture.effect = effect;
        page.addLabel({.text = name, .at = at + Vec2{0, 100}, .size = 20});
    }
    games.wait(3500);
    shoot("effects");
}

TEST_F(Gallery, FlightAndDialogs) {
    Picture& coins = page.addPicture({.image = "images/results/flying-coin", .at = {900, 60}, .scale = 0.6f});
    Picture& crystals = page.addPicture({.image = "images/shop-new/crystal", .at = {1150, 60}, .size = Vec2{53, 71}});
    // The counters must be attached before anything is played, as a flight without a counter for
    // its reward is refused.
    game.rewardsFlight.attach(page, {{coins}, {crystals}});
    game.rewardsFlight.play({{RewardType::coins, 5000, {300, 600}}, {RewardType::crystals, 20, {700, 650}}});
    // Early enough to catch the rewards in the air, before the flight has ended.
    games.wait(1100);
    shoot("flight");

    showReportUser(game, {.uID = 7, .userName = "Грубиян"});
    games.wait(2000);
    shoot("report");
    // The report window is not closed first, so this shot also shows how a message lies over
    // another dialog.
    showCustomPopup(game, "Недостаточно монет, чтобы сесть за этот стол");
    games.wait(200);
    shoot("message");
}

}  // namespace
}  // namespace brambek
