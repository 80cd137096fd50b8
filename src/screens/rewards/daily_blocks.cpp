/*
 * Draws the day's rewards as two columns of blocks and remembers which of them pay out. The free
 * column holds one to three blocks, the daily coins and then the milestone rewards; the premium
 * column holds two. Both draw their blocks through `addBlock` and note the payable ones in
 * `claims_`, which `claimItems` later turns into amounts with screen positions. The claims point
 * at blocks of this view, so those must stay alive as long as the claims are used.
 */
#include "screens/rewards/daily_blocks.h"

#include "base/numbers.h"
#include "screens/rewards/tier_look.h"
#include "toolkit/formats.h"
#include "toolkit/gold_text.h"
#include "toolkit/layout.h"

namespace brambek::rewards {

// The presence of `premiumAmount` also marks a block as a milestone, which gives it the tick and
// makes its claim depend on `m_given`.
struct DailyBlocks::FreeReward {
    RewardType type;
    std::int64_t amount;
    /// What a milestone pays the player's tier; nothing for the coins of every day.
    std::optional<std::int64_t> premiumAmount{};
};

namespace {

constexpr Vec2 panelSize{612, 280};
constexpr float ledgeY = 112;
constexpr float columnX = 150;
/// The room that the blocks of a column share.
constexpr Vec2 columnSize{284, 216};
constexpr float columnY = -22;
constexpr float gap = 4;
constexpr float amountX = 42;
constexpr float amountWidth = 150;

constexpr std::string_view coinColor = "F1BA50";
constexpr std::string_view crystalColor = "00FFFC";

/// How a block is drawn when a column has one, two or three.
struct Share {
    Vec2 pictureAt;
    float pictureScale;
    float fontSize;
};
// Indexed by the number of blocks minus one, so a count outside 1 to 3 would read past the table.
constexpr Share shares[] = {{{0, -32}, 1.25, 60}, {{-82, 0}, 0.86, 48}, {{-92, 0}, 0.58, 38}};

// The gap comes off each block: a single one is 212 high, two are 104 each and three are 68 each.
float blockHeight(int count) {
    return columnSize.y / static_cast<float>(count) - gap;
}

std::string amountText(RewardType type, std::int64_t amount, bool abbreviated) {
    if (type == RewardType::crystals) return toText(amount);
    return abbreviated ? shortCodeCaps(amount) : spare_number(amount);
}

GoldText& addAmount(const Builder& block, Vec2 at, const std::string& text, float size, std::string_view color) {
    return block.addGoldText({.text = text, .at = at, .size = size, .font = BEBASBOLD, .hexColor = color});
}

}  // namespace

DailyBlocks::DailyBlocks(Game& game, const DailyReward& daily) : View(game) {
    addFrame({.image = "images/daily-reward/items-bg-sliced", .size = panelSize});
    addPicture({.image = "images/sep", .at = {0, columnY}, .size = Vec2{columnSize.y, 2}, .rotation = 90});
    addFreeColumn(daily);
    addPremiumColumn(daily);
}

// Positions are worked out at the time of the call, so they take in wherever the window has moved
// or scaled this view.
std::vector<RewardItem> DailyBlocks::claimItems() const {
    std::vector<RewardItem> items;
    for (const Claim& claim : claims_) {
        if (claim.amount > 0) items.push_back({claim.type, claim.amount, claim.block->localToScreen()});
    }
    return items;
}

View& DailyBlocks::addBlock(float x, int place, int count, std::string_view slices, RewardType type) {
    const float height = blockHeight(count);
    // Blocks are placed by their centres: with three, each takes up 216 / 3 = 72, which puts them
    // at -94, -22 and 50.
    View& block = addView({x, columnY - columnSize.y / 2 + (height + gap) * (static_cast<float>(place) + 0.5f)});
    block.addFrame(
        {.image = "images/daily-reward/item-sliced-" + std::string(slices) + "-r", .size = {columnSize.x, height}});
    const Share& share = shares[count - 1];
    block.addPicture({.image = type == RewardType::coins ? "images/daily-reward/coins" : "images/daily-reward/crystals",
                      .at = share.pictureAt,
                      .scale = share.pictureScale});
    return block;
}

void DailyBlocks::addFreeColumn(const DailyReward& daily) {
    std::vector<FreeReward> rewards{{RewardType::coins, daily.reward}};
    if (daily.mdef_crystals != 0) rewards.push_back({RewardType::crystals, daily.mdef_crystals, daily.m_crystals});
    if (daily.mdef_coins != 0) rewards.push_back({RewardType::coins, daily.mdef_coins, daily.m_coins});

    for (int place = 0; const FreeReward& reward : rewards) {
        addFreeBlock(reward, place++, static_cast<int>(rewards.size()), daily.ptype);
        // `addFreeBlock` has just added this claim as the last one, so a milestone that was not
        // given is taken out again while its block stays visible.
        if (reward.premiumAmount && !daily.m_given) claims_.pop_back();
    }
    addLabel({.key = "free", .at = {-columnX, ledgeY}, .size = 24, .font = PTSERIF, .color = ink::caption});
}

void DailyBlocks::addFreeBlock(const FreeReward& reward, int place, int count, int ptype) {
    View& block = addBlock(-columnX, place, count, "def", reward.type);
    // With an amount of 1,000 and a premium amount of 2,500 the bonus is 1,500 and the claim
    // 2,500; a missing or lower premium amount gives no bonus.
    const std::int64_t bonus = std::max<std::int64_t>(reward.premiumAmount.value_or(0) - reward.amount, 0);
    claims_.push_back({&block, reward.type, reward.amount + bonus});

    const bool isCoins = reward.type == RewardType::coins;
    // With two blocks, coins are shortened only above 99,999, as their bonus gets a line of its
    // own; with one or three, a bonus beside the amount shortens both. Crystals are written in
    // full in either case.
    const auto written = [&](std::int64_t amount) {
        return amountText(reward.type, amount, count == 2 ? amount > 99'999 : bonus > 0);
    };
    const float size = shares[count - 1].fontSize;
    const Vec2 at = count == 1 ? Vec2{0, 66} : Vec2{amountX, 0};
    Node* figures = &addAmount(block, at, written(reward.amount), size, isCoins ? coinColor : crystalColor);

    const Vec2 corner{columnSize.x / 2, blockHeight(count) / 2};
    if (ptype > 0 && bonus > 0) {
        const TierLook tier = tierLook(ptype);
        GoldText& extra = addAmount(block, at + Vec2{0, 26}, '+' + written(bonus), size * 0.66f, tier.color);
        if (count == 2 && isCoins) {
            figures->y -= 14;
        } else {
            figures = &createAndAlignHorizontalGroup(block, at - Vec2{14, 0}, {*figures, {extra, 6, 2}});
        }
        block.addPicture(
            {.image = "images/avatar/ribbon-" + tier.name + "-rb", .at = corner, .scale = 0.62, .anchor = {1, 1}});
    }
    // When amount and bonus were grouped, `figures` is the group, so the limit holds for the two
    // together.
    setMaxWidth(*figures, count == 1 ? columnSize.x - 40 : amountWidth);
    if (reward.premiumAmount) {
        block.addPicture(
            {.image = "images/daily-reward/checkpoint-checked", .at = Vec2{16, 16} - corner, .scale = 0.7});
    }
}

void DailyBlocks::addPremiumColumn(const DailyReward& daily) {
    const TierLook tier = tierLook(daily.ptype);
    const std::pair<RewardType, std::int64_t> rewards[] = {{RewardType::coins, daily.np_coins},
                                                           {RewardType::crystals, daily.np_crystals}};
    for (int place = 0; const auto& [type, amount] : rewards) {
        View& block = addBlock(columnX, place++, 2, tier.name, type);
        const std::string_view color = type == RewardType::coins ? tier.color : crystalColor;
        setMaxWidth(addAmount(block, {amountX, 0}, amountText(type, amount, true), shares[1].fontSize, color),
                    amountWidth);
        // Both premium blocks are drawn in any case, but they count towards the claim only if
        // `np_given` is set.
        if (daily.np_given) claims_.push_back({&block, type, amount});
    }
    addPicture({.image = tier.ribbon(), .at = {columnX, ledgeY + 2}, .scale = 0.85});
    // The shade goes over the blocks and the ribbon already added; the crown comes after it and so
    // is not dimmed.
    if (daily.ptype == noPremium) {
        addPicture({.image = "images/daily-reward/premium-shade", .at = {columnX + 1, 0}, .alpha = 0.5});
    }
    addPicture({.image = "images/daily-reward/crown", .at = {columnX, 4 - panelSize.y / 2}, .scale = 0.62});
}

}  // namespace brambek::rewards
