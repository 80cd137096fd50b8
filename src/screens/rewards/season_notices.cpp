/*
 * Opens the two season dialogs and moves their data out of the settings. SeasonNotice supplies the
 * shared frame, lights and headline; StartNotice and RewardsNotice fill it in. For a finished
 * season, showSeasonRewards confirms the rewards, takes the stored result, which clears it, and
 * passes that copy to the dialog. Closing a notice leads on through an event or, after the
 * rewards, perhaps to the rating prompt instead.
 */
#include "screens/rewards/season_notices.h"

#include "base/numbers.h"
#include "screens/common/lobby_events.h"
#include "screens/common/reward_blocks.h"
#include "screens/outreach/rate_prompt.h"
#include "services/ad_policy.h"
#include "services/rewards_api.h"
#include "services/server_events.h"
#include "shell/event_dispatcher.h"
#include "shell/settings.h"
#include "toolkit/dialog.h"

namespace brambek::rewards {
namespace {

// Also shrinks a full row of reward blocks, so that it keeps within the frame drawn at this scale.
constexpr float frameScale = 0.94f;
constexpr float frameY = 14;
constexpr float topEdge = -334;
constexpr float bottomEdge = 358;
constexpr Color highlight = Color::hex(0xFFA200);

// The constructor is protected, since this is only a base. It dispatches
// DisconnectFromTheSecondChannel before anything is drawn, so both notices do so on opening.
class SeasonNotice : public Dialog {
protected:
    explicit SeasonNotice(Game& game) : Dialog(game, {.darkness = 0.7, .shieldsFadeIn = true}) {
        game.eventDispatcher.dispatch(DisconnectFromTheSecondChannel{});
        addPicture({.image = "images/premium_benefits/popup-1008x776.png", .at = {0, frameY}, .scale = frameScale});
        for (const float edge : {topEdge, bottomEdge}) {
            addPicture({.image = "images/premium_benefits/popup-light-add.png", .at = {0, edge}, .blend = Blend::add});
        }
        addPicture({.image = "images/premium-masti", .at = {0, topEdge}});
    }

    // Translates the key here rather than leaving it to the label, because the exclamation mark
    // has to be joined to the translated text. ##NUMBER## in it becomes the season, drawn in the
    // colour `number`.
    void addHeadline(std::string_view key, std::int64_t season, float y, float size, Color color, Color number) {
        addRichText({.key = key,
                     .text = translate(key) + '!',
                     .at = {0, y},
                     .width = 850,
                     .size = size,
                     .font = PTSERIF,
                     .color = color,
                     .replaces = {{"##NUMBER##", toText(season)}},
                     .replacecolor = number});
    }
};

class StartNotice : public SeasonNotice {
public:
    StartNotice(Game& game, std::int64_t season) : SeasonNotice(game) {
        addPicture({.image = "images/seasons/light1.png", .at = {0, -258}, .scale = 0.96});
        addHeadline("season_started", season, -170, 56, Color::hex(0xFFE185), highlight);
        addRichText({.key = "season_description",
                     .at = {0, -42},
                     .width = 780,
                     .size = 42,
                     .font = PTSERIF,
                     .color = Color::hex(0xFFEFBE),
                     .lineheight = 50,
                     .replacecolor = highlight});
        addPicture({.image = "images/seasons/sunduk.png", .at = {0, 190}});
        // FindGames goes out from the callback given to close, not on the press itself.
        // `this->game` is spelled out because the constructor's parameter hides the member, and
        // the lambdas capture only `this`.
        addCloseButton({448, topEdge + 8},
                       [this] { close([this] { this->game.eventDispatcher.dispatch(FindGames{}); }); });
    }
};

// A copy of what the settings held, so the dialog does not depend on them once they are cleared.
struct SeasonResult {
    std::int64_t season;
    std::int64_t place;
    std::array<RewardBlock, 4> blocks;
};

class RewardsNotice : public SeasonNotice {
public:
    RewardsNotice(Game& game, const SeasonResult& result) : SeasonNotice(game) {
        addHeadline("season_is_over", result.season, -246, 37, Color::hex(0xB79373), Color::hex(0xB4852B));
        addRichText({.key = "rewards_for_seasons",
                     .at = {0, -172},
                     .width = 780,
                     .size = 63,
                     .font = PTSERIF,
                     .color = Color::hex(0xFFF8DC),
                     .maxHeight = 90,
                     .replaces = {{"##PLACE##", toText(result.place)}},
                     .replacecolor = Color::hex(0xFFB528)});
        // The children are counted afterwards because the row can hold fewer than the four blocks
        // passed in.
        View& row = addRewardBlocks(*this, {0, 36}, result.blocks);
        // A full row would reach over the frame.
        if (std::cmp_equal(row.numChildren(), result.blocks.size())) row.setScale(frameScale);

        Button& collect = addCloseButton({.image = "images/shop-new/btn-def",
                                          .label = "level_rewards_collect",
                                          .at = {0, 262},
                                          .labelAt = {26, -1},
                                          .labelWidth = 160,
                                          .icon = "images/level_gifts/get-icon",
                                          .iconAt = {-86, -2}},
                                         [this] { close([this] { moveOn(); }); });
        // The button stays transparent for 2000 and is fully drawn at 2500, which leaves time to
        // look at the rewards first.
        collect.alpha = 0;
        // Asked at the time of a press, so a button that is not showing yet cannot collect. The
        // reference is good for as long as the button that holds this function.
        collect.mayPress = [&collect] { return collect.isShowing(); };
        collect.animate({.time = 500, .delay = 2000, .alpha = 1});
    }

private:
    // One way or the other, not both: when the player may leave a review, the prompt opens and
    // CheckForNewSeason is not dispatched from here.
    void moveOn() {
        if (canUserLeaveReview(game)) return outreach::rateGameModule::show(game);
        game.eventDispatcher.dispatch(CheckForNewSeason{});
    }
};

// Reads the whole result before resetting any of it. A second call would find zeros, which is why
// showSeasonRewards tests the season first.
SeasonResult takeSeasonResult(Settings& settings) {
    using enum RewardBlock::Kind;
    // Clamped before the cast so that a stray number still gives a type from 1 to 3: a stored 7
    // becomes 3, and a missing value becomes 2.
    const auto cardType = static_cast<VisualType>(std::clamp(settings.getInt("s_r_ct", 2), 1, 3));
    const SeasonResult result{settings.getNumber("s_r_s"),
                              settings.getNumber("s_r_p"),
                              {{{coins, settings.getNumber("s_r_c")},
                                {visual, settings.getInt("s_r_cid"), cardType, settings.getInt("s_r_cs", 3)},
                                {crystals, settings.getNumber("s_r_cr")},
                                {premium, settings.getNumber("s_r_pr")}}}};
    // Resets all the fields in one transaction. The card type and stars go back to 2 and 3, the
    // same values that the reads above use as defaults, and not to 0.
    settings.transaction([&] {
        for (const char* name : {"s_r_p", "s_r_s", "s_r_c", "s_r_cr", "s_r_cid", "s_r_pr"})
            settings.setSetting(name, 0);
        settings.setSetting("s_r_ct", 2);
        settings.setSetting("s_r_cs", 3);
    });
    return result;
}

}  // namespace

void newSeasonStarted(Game& game) {
    // With no current season stored, last_season keeps its old value; the notice opens all the
    // same.
    if (const auto season = game.settings.getSetting("current_season"))
        game.settings.setSetting("last_season", *season);
    openDialog<StartNotice>(game, game.settings.getNumber("current_season"));
}

void showSeasonRewards(Game& game) {
    // Kept in a local because takeSeasonResult sets s_r_s to 0. Zero means that no rewards wait,
    // so the function can be called at any time.
    const int season = game.settings.getInt("s_r_s");
    if (season == 0) return;
    // The empty callback means that nothing here waits for the confirmation; the dialog opens
    // straight away.
    rewardsAccepted(game, season, game.gateway, [] {});
    openDialog<RewardsNotice>(game, takeSeasonResult(game.settings));
}

}  // namespace brambek::rewards
