/*
 * Checks on a 1024 wide screen that long coin and crystal amounts stay inside the header's plates.
 * Each case stores an amount, dispatches UpdateBalance so that the bar takes it up, and then
 * compares screen rectangles.
 */
#include <gtest/gtest.h>

#include "screens/common/header_bar.h"
#include "shell/account_events.h"
#include "shell/event_dispatcher.h"
#include "shell/settings.h"
#include "tests/toolkit/bare_game.h"

namespace brambek::lobby {
namespace {

/// The plates' pictures leave this much room for their shadow, and end in half circles of this radius.
constexpr float plateMargin = 9;
constexpr float plateRadius = 26;

struct Amount {
    const char* setting;
    std::int64_t value;
};

// GoogleTest finds this by its name and namespace and prints the case with it, instead of the
// struct's bytes.
void PrintTo(const Amount& amount, std::ostream* out) {
    *out << amount.setting << " " << amount.value;
}

/// The bar is drawn smallest on the narrowest screen.
class LongAmount : public BareGame, public testing::WithParamInterface<Amount> {
protected:
    LongAmount() : BareGame({.width = 1024}) {}
};

TEST_P(LongAmount, KeepsOffThePlatesRoundEnd) {
    const HeaderBar& bar = screen().add<HeaderBar>(game, Callback{});
    game.settings.setSettingSecured(GetParam().setting, GetParam().value);
    game.eventDispatcher.dispatch(UpdateBalance{});
    const BalanceCounter& counter = GetParam().setting == std::string_view("balance") ? bar.coins : bar.crystals;

    const Rect plate = counter.picture->screenBounds();
    const Rect amount = counter.amount.screenBounds();
    // At scale 1 the limit is 9 + 26 / 2 = 22 from the picture's right edge, where the half circle
    // is still about 45 of its 52 high.
    const float end = plate.right - (plateMargin + plateRadius / 2) * bar.scale;
    EXPECT_LE(amount.right, end) << "at most " << end - plate.left << " into the plate, the amount ends at "
                                 << amount.right - plate.left;
    EXPECT_GT(amount.left, counter.currency.screenBounds().left);
}

// 99'999'999 and 99'999 are the largest amounts that are written out in full.
INSTANTIATE_TEST_SUITE_P(HeaderBar, LongAmount,
                         testing::Values(Amount{"balance", 6'504'000}, Amount{"balance", 99'999'999},
                                         Amount{"crystals", 99'999}));

}  // namespace
}  // namespace brambek::lobby
