/// A row of framed prizes that spin into place, for a season's rewards and the starter pack.
#pragma once

#include <span>

#include "shell/catalogue.h"
#include "toolkit/builder.h"

namespace brambek {

struct RewardBlock {
    enum class Kind { coins, visual, crystals, premium };

    Kind kind = Kind::coins;
    /// The amount, the visual's id, or the days.
    std::int64_t value = 0;
    VisualType cardType = VisualType::back;
    int stars = 1;
};

/// Centred on `at`. A block whose value is 0 is left out.
View& addRewardBlocks(const Builder& into, Vec2 at, std::span<const RewardBlock> blocks);

// The lettering of one block, whose picture stands at the origin. The amount is a row of digit pictures.
void addBlockCaption(const Builder& block, std::string_view key, std::string_view text = {});
Group& addBlockAmount(const Builder& block, RewardBlock::Kind kind, std::int64_t amount);

/// A number in golden figures, at `scale` unless that would make it wider than `maxWidth`.
Group& addDigits(const Builder& into, Vec2 at, std::int64_t amount, float scale, float maxWidth);

/// The key of the word "days" in the form that follows this number.
std::string_view daysWordKey(std::int64_t days);
/// "for 7 days".
std::string forDaysText(const Builder& texts, std::int64_t days);

}  // namespace brambek
