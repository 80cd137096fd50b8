/// One level's card on the reward track.
#pragma once

#include "services/rewards_api.h"
#include "toolkit/view.h"

namespace brambek::rewards {

/// An empty group until it is rendered, so that a long track holds only what is near the screen.
class LevelCard : public View {
public:
    LevelCard(Game& game, const LevelReward& reward, int globalRank)
        : View(game), reward_(reward), globalRank_(globalRank) {}

    bool isCollectable() const { return !reward_.received && globalRank_ >= reward_.level; }

    bool isRendered() const { return numChildren() > 0; }
    void renderItem();

private:
    void addOwnLevelGlows();
    void addPrize();
    void addCurrency();
    void addVisual(VisualType type, std::string_view caption);
    void addChest();
    void addCaption(std::string_view key, std::string_view text = {});
    void addTwinkles();
    void addState();

    void collect();
    void celebrate(const LevelClaim& claim);
    void flyCurrency();
    void markReceived();

    bool isCrystals() const { return reward_.crystals != 0; }
    std::int64_t amount() const { return isCrystals() ? reward_.crystals : reward_.value; }
    VisualType visualType() const;

    LevelReward reward_;
    int globalRank_;
    Handle<Picture> currency_;
};

}  // namespace brambek::rewards
