/*
 * Builds a centred row of prizes that swing in one after another, each with a picture, flickering
 * lights and lettering. addRewardBlocks picks the prizes to show and gives each Block its place
 * and delay. The Block draws itself through the shared caption and digit functions, which can also
 * be called on their own. An amount's digits pop up one by one once their block has arrived.
 */
#include "screens/common/reward_blocks.h"

#include "base/numbers.h"
#include "screens/common/card_reveal.h"
#include "screens/common/lights.h"
#include "toolkit/layout.h"

namespace brambek {
namespace {

using Kind = RewardBlock::Kind;

constexpr float pitch = 231;
constexpr float seedScale = 0.01f;
constexpr int entranceTime = 800;
constexpr int entranceStep = 150;
constexpr float coinDigitScale = 0.8f;
// Comes to 1.04.
constexpr float crystalDigitScale = coinDigitScale * 1.3f;
constexpr float textWidth = 190;

// The table below is indexed by the numeric value of Kind, so its entries must keep the order of
// that enum.
struct Look {
    std::string_view image;
    Vec2 flares[2];
};

/// By kind.
constexpr Look looks[] = {
    {"images/starterpack/coins", {{-46, -34}, {52, 22}}},
    {"images/starterpack/deck-empty", {{-76, -48}, {74, 30}}},
    {"images/starterpack/crystals", {{-24, -44}, {48, 14}}},
    {"images/starterpack/premium", {{-42, -34}, {46, 12}}},
};

class Block : public View {
public:
    // arrival_ is the moment the block has finished its entrance, counted from its creation. The
    // second block has a delay of 150 and arrives at 950.
    Block(Game& game, const RewardBlock& reward, int delay) : View(game), arrival_(delay + entranceTime) {
        const Look& look = looks[static_cast<std::size_t>(reward.kind)];
        shining(addPicture({.image = look.image}));
        switch (reward.kind) {
            case Kind::coins: addAmount(reward, "brambocoinov"); break;
            case Kind::crystals: addAmount(reward, "crystalov"); break;
            case Kind::visual: addVisual(reward); break;
            case Kind::premium: addBlockCaption(*this, "level_rewards_for", forDaysText(*this, reward.value)); break;
        }
        for (const Vec2 at : look.flares) addFlickeringFlare(*this, at, {0.6, 0.4, 2500});

        // The block is built at full size and shrunk only now, so its parts are laid out before
        // the entrance starts.
        setScale(seedScale);
        rotation = -45;
        animate({.time = entranceTime, .delay = delay, .scale = 1, .rotation = 0, .easing = Easing::outBack});
    }

private:
    void addAmount(const RewardBlock& reward, std::string_view caption) {
        // For a block arriving at 950 the digits start at 950, 1000, 1050 and so on. Only the
        // digits' own scale is animated. The row keeps the scale that addDigits chose to fit the
        // width.
        for (int delay = arrival_; const auto& digit : addBlockAmount(*this, reward.kind, reward.value).children()) {
            digit->setScale(seedScale);
            digit->animate({.time = 300, .delay = delay, .scale = 1, .easing = Easing::outBack});
            delay += 50;
        }
        addBlockCaption(*this, caption);
    }

    void addVisual(const RewardBlock& reward) {
        const bool isBoard = reward.cardType == VisualType::board;
        const CardTileSpec spec{
            .id = static_cast<int>(reward.value), .at = {0, -8}, .stars = reward.stars, .cardType = reward.cardType};
        showWholeVisual(*this, spec, isBoard ? 146 : 181).setScale(isBoard ? 0.72f : 0.58f);
    }

    int arrival_;
};

}  // namespace

View& addRewardBlocks(const Builder& into, Vec2 at, std::span<const RewardBlock> blocks) {
    View& row = into.addView(at);
    const auto isShown = [](const RewardBlock& block) { return block.value > 0; };
    // Counts only the blocks that are shown. Three of them stand at -231, 0 and 231. With none the
    // value goes unused and the row stays empty.
    const float first = -pitch * static_cast<float>(std::ranges::count_if(blocks, isShown) - 1) / 2;
    // place advances only for shown blocks, so one that is left out causes neither a gap in the
    // row nor a pause in the entrance.
    for (int place = 0; const RewardBlock& block : blocks) {
        if (!isShown(block)) continue;
        row.add<Block>(into.game, block, entranceStep * place).x = first + pitch * static_cast<float>(place);
        ++place;
    }
    return row;
}

void addBlockCaption(const Builder& block, std::string_view key, std::string_view text) {
    block.addLabel({.key = key,
                    .text = text,
                    .at = {0, 98},
                    .size = 18.5,
                    .color = Color::hex(0xFEE4B7),
                    .maxWidth = textWidth - 20});
}

Group& addBlockAmount(const Builder& block, Kind kind, std::int64_t amount) {
    block.addPicture({.image = "images/results/chest-shadow", .at = {0, 56}, .size = Vec2{220, 90}});
    return addDigits(block, {0, 56}, amount, kind == Kind::crystals ? crystalDigitScale : coinDigitScale, textWidth);
}

Group& addDigits(const Builder& into, Vec2 at, std::int64_t amount, float scale, float maxWidth) {
    // A digit's frame has a margin for its shadow.
    constexpr float overlap = -14;
    std::vector<RowItem> digits;
    for (const char digit : toText(amount)) {
        // The first digit has no gap before it, and each later one is drawn 14 units closer to
        // cover that margin.
        digits.emplace_back(into.addSheetFrame("starter", {&digit, 1}), digits.empty() ? 0 : overlap);
    }
    Group& row = createAndAlignHorizontalGroup(into.target(), at, digits);
    // The width is measured at the digits' natural size. With a limit of 190 and a wanted scale of
    // 0.8, a row 200 wide keeps 0.8, while one 475 wide shrinks to 0.4.
    row.setScale(std::min(scale, maxWidth / row.size().x));
    return row;
}

std::string_view daysWordKey(std::int64_t days) {
    if (days == 1) return "level_rewards_days1";
    return days <= 4 ? "level_rewards_days24" : "level_rewards_days5more";
}

// The word follows the number: 1, 3 and 7 each pick a different key.
std::string forDaysText(const Builder& texts, std::int64_t days) {
    return texts.translate("level_rewards_for") + ' ' + toText(days) + ' ' + texts.translate(daysWordKey(days));
}

}  // namespace brambek
