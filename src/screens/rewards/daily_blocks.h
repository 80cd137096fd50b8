/// Today's rewards in the daily window: the free column and the premium one.
#pragma once

#include <vector>

#include "services/rewards_api.h"
#include "toolkit/rewards_flight.h"
#include "toolkit/view.h"

namespace brambek::rewards {

class DailyBlocks : public View {
public:
    DailyBlocks(Game& game, const DailyReward& daily);

    /// What flies to the counters when the player claims, and from where.
    std::vector<RewardItem> claimItems() const;

private:
    struct FreeReward;
    struct Claim {
        const Node* block;
        RewardType type;
        std::int64_t amount;
    };

    void addFreeColumn(const DailyReward& daily);
    void addFreeBlock(const FreeReward& reward, int place, int count, int ptype);
    void addPremiumColumn(const DailyReward& daily);
    View& addBlock(float x, int place, int count, std::string_view slices, RewardType type);

    std::vector<Claim> claims_;
};

}  // namespace brambek::rewards
