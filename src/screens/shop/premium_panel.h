/// The comparison of the premium tiers with their buy buttons, as the premium window and the shop both show it.
#pragma once

#include <array>

#include "screens/shop/premium_features.h"
#include "toolkit/button.h"

namespace brambek::shop {

/// Where the small print on subscriptions stands. There is none where the web payment is offered.
enum class SubscriptionNote { underList, besideList };

/// The origin is the centre of the list, which has a stripe above it and one below.
class PremiumPanel : public View {
public:
    static constexpr float stripeHeight = 76;

    PremiumPanel(Game& game, float listHeight, SubscriptionNote note);

private:
    struct PeriodBox {
        Picture* highlight;
        Label* label;
    };

    void addList(bool withNote);
    void addRibbons();
    void addPeriodBoxes();
    void addSideNote();
    void showBuyButtons();
    void addBuyButton(std::size_t tier);
    void selectPeriod(std::size_t period);
    void buy(std::size_t tier);

    float bottomLine() const { return (listHeight_ + stripeHeight) / 2; }

    const float listHeight_;
    /// By period and tier, as they were when the panel was made.
    std::array<std::array<std::string, tierCount>, premiumInfo.size()> prices_;
    std::size_t period_ = 1;
    std::array<PeriodBox, premiumInfo.size()> periodBoxes_{};
    View* periodGlow_ = nullptr;
    View* buyButtons_ = nullptr;
    std::array<Label*, tierCount> priceLabels_{};
};

}  // namespace brambek::shop
