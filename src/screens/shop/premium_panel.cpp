/*
 * Builds the table of premium features with a column for each tier, and under it the choice of a
 * period and the buttons that buy. The constructor asks for the price of each period and tier
 * once; from then on `period_` is the shared state, from which the button texts and the product to
 * buy are looked up. A change of period only rewrites the labels of the buttons, while a web
 * payment has `showBuyButtons` make them anew. The buttons must therefore exist before the first
 * `selectPeriod`.
 */
#include "screens/shop/premium_panel.h"

#include <fmt/format.h>

#include "protocol/products.h"
#include "screens/shop/selling.h"
#include "services/payments.h"
#include "services/shop_api.h"
#include "shell/player.h"
#include "toolkit/effects.h"
#include "toolkit/layout.h"
#include "toolkit/rich_text.h"

namespace brambek::shop {
namespace {

constexpr float listWidth = 1070;
constexpr float rowPitch = 73;
constexpr float firstRow = 40;
constexpr float roomUnderLastRow = 187;
constexpr float sideNoteWidth = 164;
constexpr float sideNoteGap = 10;
// Measured from the panel's centre. Rows, ribbons and buy buttons take their x from here, which
// keeps a tier's column in line from top to bottom.
constexpr std::array<float, tierCount> tierColumns{34, 232, 430};
constexpr std::array<float, premiumInfo.size()> periodColumns{-452, -306, -160};

constexpr Color crystalColor = Color::hex(0x00FFFC);
constexpr Color plainPeriod = Color::hex(0x615649);
constexpr Color chosenPeriod = Color::hex(0xADF597);

std::string picture(std::string_view name, std::string_view ending = {}) {
    return fmt::format("images/premium2/{}{}", name, ending);
}

// Tiers count from 0 and the player's types from 1, so a `premiumType` of 0 equals no tier and
// leaves the buttons enabled.
int premiumTypeOf(std::size_t tier) {
    return static_cast<int>(tier) + 1;
}

void addCell(View& row, const PremiumFeature& feature, std::size_t tier) {
    const Vec2 at{tierColumns[tier], 0};
    const std::string_view value = feature.values[tier];
    row.addPicture({.image = picture("cell-", tierStyles[tier].word), .at = at});
    if (feature.kind == PremiumFeature::marks) {
        row.addPicture({.image = picture(value), .at = at});
        return;
    }

    const bool inCrystals = feature.kind == PremiumFeature::crystals;
    // The parts are gathered first and aligned as one group, since the crystal and the additional
    // text have to follow a value whose width depends on its text.
    std::vector<RowItem> parts{row.addLabel(
        {.text = value, .size = 38, .font = BEBASBOLD, .color = inCrystals ? crystalColor : tierStyles[tier].value})};
    if (inCrystals) parts.emplace_back(row.addPicture({.image = "images/shop-new/crystal", .size = Vec2{33, 44}}), 6);
    if (const std::string_view additional = feature.additional[tier]; !additional.empty()) {
        parts.emplace_back(row.addLabel({.text = additional, .size = 23, .font = BEBASBOLD, .color = ink::muted}), 7,
                           3);
    }
    createAndAlignHorizontalGroup(row, at, parts);
}

void addFeature(View& row, const PremiumFeature& feature) {
    constexpr float iconX = -497;
    constexpr float textX = -450;
    constexpr float textWidth = 372;
    row.addPicture({.image = picture("row"), .at = {-299, 0}});
    row.addPicture({.image = picture("icon-bg"), .at = {iconX, 0}});
    row.addPicture({.image = picture("icons/", feature.icon), .at = {iconX, -1}, .scale = 0.84f});

    // A title on its own sits near the middle of the row, at -2; with a description it moves up to
    // -12, to leave room for the second line at 13.
    const bool described = !feature.description.empty();
    row.addLabel({.key = feature.title,
                  .at = {textX, described ? -12.f : -2.f},
                  .size = 23,
                  .anchor = anchor::left,
                  .maxWidth = textWidth});
    if (described) {
        row.addLabel({.key = feature.description,
                      .at = {textX, 13},
                      .size = 20,
                      .font = PTSANSREG,
                      .color = ink::muted,
                      .anchor = anchor::left,
                      .maxWidth = textWidth});
    }
    for (std::size_t tier = 0; tier < tierCount; ++tier) addCell(row, feature, tier);
}

}  // namespace

PremiumPanel::PremiumPanel(Game& game, float listHeight, SubscriptionNote note) : View(game), listHeight_(listHeight) {
    for (std::size_t period = 0; period < premiumInfo.size(); ++period) {
        for (std::size_t tier = 0; tier < tierCount; ++tier) {
            prices_[period][tier] = game.payments.localPrice(premiumInfo[period].products[tier]);
        }
    }
    const bool hasNote = !isWebPaymentOffered(game);
    addList(hasNote && note == SubscriptionNote::underList);
    addRibbons();
    addPicture({.image = picture("stripe"), .at = {0, bottomLine()}});
    // This view stays and only its children are replaced, so a rebuild keeps its place, the shift
    // by `addSideNote` included.
    buyButtons_ = &addView({0, bottomLine()});
    // It has to come before `addPeriodBoxes`, which ends in `selectPeriod` and so writes to the
    // labels that `addBuyButton` stores; they are null until then.
    showBuyButtons();
    addPeriodBoxes();
    // This comes last, since it moves the children that exist by then: a part added later would
    // stand 87 too far to the right.
    if (hasNote && note == SubscriptionNote::besideList) addSideNote();
}

void PremiumPanel::addList(bool withNote) {
    constexpr float lastRow = firstRow + rowPitch * (std::size(premiumFeatures) - 1);
    ScrollPane& list = addScrollPane(
        {.size = {listWidth, listHeight_}, .friction = 0.9f, .extent = Vec2{listWidth, lastRow + roomUnderLastRow}});
    float rowY = firstRow;
    for (const PremiumFeature& feature : premiumFeatures) {
        // Half the list's width puts a row's zero on the panel's centre, so that `tierColumns`
        // fits here as it does outside the list.
        addFeature(list.items.addView({listWidth / 2, rowY}), feature);
        rowY += rowPitch;
    }
    if (!withNote) return;

    constexpr float noteY = lastRow + 108;
    list.items.addPicture({.image = picture("info"), .at = {136, noteY}});
    list.items.addRichText({.key = "subscription_info",
                            .at = {186, noteY},
                            .width = 750,
                            .size = 21,
                            .font = PTSANSREG,
                            .anchor = anchor::left,
                            .align = Align::left,
                            .lineheight = 25});
}

void PremiumPanel::addRibbons() {
    View& stripe = addView({0, -bottomLine()});
    stripe.addPicture({.image = picture("stripe")});
    stripe.addTitle("subscription_types", {periodColumns[1], -2}, 400, 30);
    for (std::size_t tier = 0; tier < tierCount; ++tier) {
        shining(stripe.addPicture({.image = picture("ribbon-", tierStyles[tier].word), .at = {tierColumns[tier], 3}}));
    }
}

void PremiumPanel::addPeriodBoxes() {
    for (std::size_t period = 0; period < premiumInfo.size(); ++period) {
        View& box = addView({periodColumns[period], bottomLine()});
        box.addPicture({.image = picture("period")});
        periodBoxes_[period] = {&box.addPicture({.image = picture("period-chosen")}),
                                &box.addLabel({.key = premiumInfo[period].label, .size = 23, .maxWidth = 112})};
        onRelease(box, [this, period] { selectPeriod(period); });
    }
    // A child of the panel, as the boxes are, because `selectPeriod` gives it a box's position,
    // which counts from their common parent.
    periodGlow_ = &addView();
    for (const float side : {-1.f, 1.f}) {
        periodGlow_->addPicture({.image = picture("glow-period"), .at = {0, 25 * side}, .blend = Blend::add});
    }
    selectPeriod(period_);
}

// The list gives way to the left, so that the two together stay centred.
void PremiumPanel::addSideNote() {
    // The shift is (164 + 10) / 2 = 87, so the list, 1070 wide, now runs from -622 to 448. The
    // note is added after the loop and is not shifted: its centre is at 1080 / 2 + 4 = 544.
    for (const auto& part : children()) part->x -= (sideNoteWidth + sideNoteGap) / 2;
    View& note = addView({(listWidth + sideNoteGap) / 2 + 4, -200});
    note.addPicture({.image = picture("info")});
    note.addRichText({.key = "subscription_info",
                      .at = {0, 40},
                      .width = sideNoteWidth,
                      .size = 20,
                      .font = PTSANSREG,
                      .anchor = anchor::top,
                      .lineheight = 25});
}

void PremiumPanel::showBuyButtons() {
    // The pointers in `priceLabels_` refer to removed labels until the loop has made each button
    // anew, so nothing may use them in between.
    buyButtons_->removeChildren();
    for (std::size_t tier = 0; tier < tierCount; ++tier) addBuyButton(tier);
}

void PremiumPanel::addBuyButton(std::size_t tier) {
    const TierStyle& style = tierStyles[tier];
    const bool isOwned = game.player.premiumType == premiumTypeOf(tier);
    Button& button = buyButtons_->addButton({.image = picture("btn-", style.word),
                                             .text = prices_[period_][tier],
                                             .at = {tierColumns[tier], 0},
                                             .fontSize = 34,
                                             .font = BEBASBOLD,
                                             .color = style.price,
                                             .labelAt = {17, 0},
                                             .labelWidth = 130,
                                             .icon = "images/shop-new/cart",
                                             .iconAt = {-62, -2}},
                                            [this, tier] { buy(tier); });
    // Stored for an owned tier too, before the early return, as `selectPeriod` writes to the label
    // of each tier.
    priceLabels_[tier] = button.label;
    if (isOwned) return button.setEnabled(false);

    shining(*button.picture);
    button.icon->toFront();
    button.label->toFront();
    for (const float side : {-1.f, 1.f}) {
        buyButtons_->addPicture(
            {.image = picture("glow-", style.word), .at = {button.x, 29 * side - 2}, .blend = Blend::add});
    }
}

void PremiumPanel::selectPeriod(std::size_t period) {
    period_ = period;
    for (const PeriodBox& box : periodBoxes_) {
        // Comparing addresses works because the loop takes the boxes by reference; with copies
        // none would match.
        const bool chosen = &box == &periodBoxes_[period];
        box.highlight->isVisible = chosen;
        box.label->fill = chosen ? chosenPeriod : plainPeriod;
        box.label->shadow = chosen ? std::optional(dropShadow) : noShadow;
    }
    periodGlow_->moveTo(periodBoxes_[period].label->parent()->position());
    for (std::size_t tier = 0; tier < tierCount; ++tier) priceLabels_[tier]->setText(prices_[period][tier]);
}

void PremiumPanel::buy(std::size_t tier) {
    // `period_` is read at the press and not when the button is made, so a button sells the period
    // whose price it shows.
    const protocol::Product& product = *protocol::findProduct(premiumInfo[period_].products[tier]);
    sell(game, {
                   .product = std::string(product.name),
                   .description = std::string(product.descriptionRu),
                   .onWebPaid =
                       [&game = game, &product, redraw = ownedBy(*this, [this] { showBuyButtons(); })]() mutable {
                           // The payment may be confirmed when the panel is gone. This step needs
                           // only the game, while `redraw` is bound to the panel. It comes first
                           // because the new buttons are made from the player's `premiumType`.
                           becomePremium(game, product.tier);
                           redraw();
                       },
               });
}

}  // namespace brambek::shop
