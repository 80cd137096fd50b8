/*
 * One view serves both the crystal tab and the coin tab, and a `Currency` record holds what
 * differs between them. The view shows a loader while its request runs, then replaces it with a
 * shelf of packs. A press on a pack's price hands the product to `sell`, and the free block that
 * opens the coin shelf leads to the tab of free coins instead.
 */
#include "screens/shop/packs_tab.h"

#include <fmt/format.h>

#include <algorithm>

#include "screens/common/lights.h"
#include "screens/common/shop_params.h"
#include "screens/shop/price_button.h"
#include "screens/shop/selling.h"
#include "services/payments.h"
#include "services/server_api.h"
#include "services/shop_api.h"
#include "toolkit/formats.h"

namespace brambek::shop {
namespace {

// Packs beyond the fifth are left out. The picture of a pack is chosen by its position, so a
// higher limit needs more pictures.
constexpr std::size_t maxPacks = 5;
constexpr float pitch = 254;
constexpr float buttonY = 170;
constexpr float amountWidth = 220;

struct Currency {
    /// Part of the names of the pictures.
    std::string_view word;
    // A translation key, used under the amount and in the description of the sale.
    std::string_view unit;
    Color color;
    bool hasFreeBlock;
    // Both requests must keep the signature of `getShopData` to fit this pointer.
    decltype(&getShopData) request;
};

constexpr Currency crystals{"crystals", "crystalov", Color::hex(0x7FF3F0), false, getShopDataCrystals};
constexpr Currency coins{"coins", "brambocoinov", ink::gold, true, getShopData};

class PacksTab : public View {
public:
    PacksTab(Game& game, TabHost host, const Currency& currency)
        : View(game), host_(std::move(host)), currency_(currency) {
        addLoader();
        currency.request(game, *this, [this](const auto& packs) {
            // Takes the loader away whether or not packs came.
            removeChildren();
            if (packs) showPacks(*packs);
        });
    }

private:
    void showPacks(const std::vector<ShopPack>& packs) {
        const std::size_t count = std::min(packs.size(), maxPacks);
        // The free block takes place 0 and moves the packs along by one. Seven coin packs give 1 +
        // 5 = 6 places, with the packs at 1 to 5.
        const std::size_t first = currency_.hasFreeBlock ? 1 : 0;
        Shelf& shelf = add<Shelf>(game, host_.size, first + count, pitch);
        if (currency_.hasFreeBlock) addFreeBlock(shelf.addPlace(0));
        // The position counts from 1 among the packs alone, so the free block does not shift the
        // numbers of the pictures.
        for (std::size_t i = 0; i < count; ++i) addPack(shelf.addPlace(first + i), packs[i], i + 1);
    }

    // Looks like a pack but sells nothing, so its button has neither a price nor a currency.
    void addFreeBlock(View& block) {
        block.addPicture({.image = "images/shop-new/pack-free"});
        block.addTitle("shop_free_vadudezezur1", {0, 66}, 206, 34);
        block.addTitle("shop_free_vadudezezur2", {0, 106}, 206, 34);
        addPriceButton(block, {.currency = PriceLook::nothing, .at = {0, buttonY}},
                       [this] { host_.setActiveTabExt(shopTab::freeCoins); });
    }

    void addPack(View& block, const ShopPack& pack, std::size_t position) {
        block.addPicture({.image = fmt::format("images/shop-new/pack-{}-{}", currency_.word, position)});
        if (pack.discounted) addFormerAmount(block, pack.amount);
        // A discounted amount stands 8 lower, to leave room for the ribbon above it. The unit
        // below takes its place from this label and moves with it.
        const Label& amount = block.addLabel({.text = spare_number(pack.amount),
                                              .at = {0, pack.discounted ? 80.f : 72.f},
                                              .size = 49,
                                              .font = BEBASBOLD,
                                              .color = currency_.color,
                                              .maxWidth = amountWidth});
        block.addLabel({.key = currency_.unit, .at = {0, amount.y + 39}, .size = 20, .maxWidth = amountWidth});
        // Half the drawn width plus 6. `maxWidth` can narrow the label, so its scale has to be
        // counted in: 200 at full scale gives 106. The two flares sit at the upper left and lower
        // right of the amount.
        const float reach = amount.size().x * amount.xScale / 2 + 6;
        for (const Vec2 offset : {Vec2{-reach, -14}, Vec2{reach, 14}}) {
            addFlickeringFlare(block, amount.position() + offset, {0.4f, 0.25f, 2500});
        }
        // The pack is captured as a copy, since the list belongs to the answer of the request.
        addPriceButton(block, {.text = game.payments.localPrice(pack.purchaseName), .at = {0, buttonY}},
                       [this, pack] { buy(pack); });
    }

    // The amount in the pack is what the player gets now, and the former one is half of it: for
    // 10,000 the struck number is 5,000.
    static void addFormerAmount(View& block, std::int64_t amount) {
        block.addPicture({.image = "images/shop-new/former-ribbon", .at = {0, 28}});
        // The cast keeps the half of an odd amount, which an integer division would drop.
        const Label& former = block.addLabel({.text = spare_number(static_cast<double>(amount) / 2),
                                              .at = {0, 24},
                                              .size = 28,
                                              .font = BEBASBOLD,
                                              .maxWidth = 140});
        // The strike is 14 wider than the drawn text, 7 on each side, and slightly tilted.
        block.newRect(former.position(), {former.size().x * former.xScale + 14, 2.5f}, ink::gold).rotation = -5;
        block.addPicture({.image = "images/shop-new/x2", .at = {86, -166}, .rotation = 12});
    }

    void buy(const ShopPack& pack) {
        // The callback captures the game and not the tab, so the balance is fetched even if the
        // tab has been closed during the payment.
        sell(game, {.product = pack.purchaseName,
                    .description = spare_number(pack.amount) + ' ' + translate(currency_.unit),
                    .amount = pack.amount,
                    .onWebPaid = [&game = game] { getBalance(game); }});
    }

    TabHost host_;
    // Refers to one of the two constants above, which outlive the tab.
    const Currency& currency_;
};

}  // namespace

void showCrystals(const Builder& into, const TabHost& host) {
    into.target().add<PacksTab>(into.game, host, crystals);
}

void showVadudezezur(const Builder& into, const TabHost& host) {
    into.target().add<PacksTab>(into.game, host, coins);
}

}  // namespace brambek::shop
