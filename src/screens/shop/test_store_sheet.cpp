/*
 * Turns the product table into test store listings and puts up the dialog that settles one
 * purchase. Its three buttons each carry a fixed answer, and a press hands that answer to the
 * store and then closes the sheet. The sheet holds the store by reference, so the store must
 * outlive it.
 */
#include "screens/shop/test_store_sheet.h"

#include <fmt/format.h>

#include "protocol/products.h"
#include "services/payments.h"
#include "toolkit/dialog.h"

namespace brambek::shop {
namespace {

using Answer = TestStore::Answer;

/// It stands for a screen of the system, so no change of scene takes it away.
class TestStoreSheet : public Dialog {
public:
    TestStoreSheet(Game& game, TestStore& store, const TestStore::Listing& listing)
        : Dialog(game, {.outlivesScene = true}), store_(store) {
        addPicture({.image = "images/shop-new/test-sheet"});
        addTitle("test_store", {0, -152}, 480, 38);
        addLabel({.key = "test_store_note", .at = {0, -106}, .size = 22, .font = PTSANSREG, .maxWidth = 560});

        addPicture({.image = "images/shop-new/test-ticket", .at = {0, 2}});
        addPicture({.image = "images/shop-new/pay-store", .at = {-200, 0}});
        addLine(protocol::toShortProductName(listing.productId), -24, 26);
        addLine(withoutZeroFraction(listing.price), 20, 38);

        addAnswer("images/shop-new/btn-red", "test_store_fail", -204, Answer::fail);
        Button& cancel = addAnswer("images/shop-new/btn-blue", "test_store_cancel", 0, Answer::cancel);
        addAnswer("images/shop-new/btn-green", "test_store_buy", 204, Answer::buy);
        // Going back acts as a press of cancel, so the store gets its answer on that way out too.
        // The capture refers to the button itself and stays good once the constructor has
        // returned.
        onBack([&cancel] { cancel.press(); });
    }

private:
    void addLine(std::string_view text, float y, float size) {
        addLabel({.text = text,
                  .at = {-140, y},
                  .size = size,
                  .color = ink::onParchment,
                  .anchor = anchor::left,
                  .maxWidth = 390,
                  .shadow = noShadow});
    }

    Button& addAnswer(std::string_view image, std::string_view label, float x, Answer answer) {
        return addButton({.image = image, .label = label, .at = {x, 132}, .silent = true}, [this, answer] {
            // A further press while the sheet is closing would otherwise answer the store a second
            // time.
            if (isClosing()) return;
            store_.answer(answer);
            close();
        });
    }

    TestStore& store_;
};

}  // namespace

// The country must match exactly: "ru" gets dollars. A product of 99 roubles is listed for "RU" as
// "99,00 ₽", and anything but a subscription gets 0 days.
std::vector<TestStore::Listing> testStoreListings(std::string_view country) {
    std::vector<TestStore::Listing> listings;
    for (const protocol::Product& product : protocol::products()) {
        listings.push_back({
            .productId = product.storeID(),
            .price = country == "RU" ? fmt::format("{},00 ₽", product.roubles()) : "$" + product.dollars(),
            .consumable = product.consumable(),
            .days = product.subscription() ? product.days : 0,
        });
    }
    return listings;
}

void showTestStoreSheet(Game& game, TestStore& store, const TestStore::Listing& listing) {
    openDialog<TestStoreSheet>(game, store, listing);
}

}  // namespace brambek::shop
