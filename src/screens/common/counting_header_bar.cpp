/*
 * Adds running counts to the header bar's two balances. Each AnimateBalance event gets a node of
 * its own, whose frame handler advances the number, writes it to the label and makes the label
 * pulse, until the goal is reached or the scene changes.
 */
#include "screens/common/counting_header_bar.h"

#include "base/numbers.h"
#include "screens/common/count_up.h"
#include "screens/common/money_animation.h"
#include "shell/event_dispatcher.h"
#include "shell/settings.h"

namespace brambek {
namespace {

constexpr float swellPerFrame = 1.0f / 150;
constexpr float largestSwell = 1.2f;

std::string countingText(double value) {
    constexpr std::int64_t million = 1'000'000;
    const auto whole = static_cast<std::int64_t>(value);
    // Shortens only above 1000 million and cuts the rest off: 1,000,000,000 stays in full, while
    // 1,999,999,999 becomes "1999M".
    return whole > 1000 * million ? toText(whole / million) + "M" : toText(whole);
}

/// The label scales itself to fit its plate, so the swelling is left to a group around it.
void wrapAmount(BalanceCounter& counter) {
    counter.newGroup(counter.amount.position()).insert(counter.amount);
    counter.amount.moveTo({});
}

}  // namespace

CountingHeaderBar::CountingHeaderBar(Game& game, std::function<void(std::string_view)> onShop)
    : HeaderBar(
          game, [&game] { game.stage.scenes.gotoScene("lobby"); }, std::move(onShop)) {
    wrapAmount(coins);
    wrapAmount(crystals);
    game.eventDispatcher.on<AnimateBalance>(*this, [this](const AnimateBalance& event) { animateBalance(event); });
}

void CountingHeaderBar::animateBalance(const AnimateBalance& event) {
    Label& amount = (event.crystals ? crystals : coins).amount;
    // The count ends at the stored amount plus the event's value, so the value must not be in the
    // stored amount yet. A value of zero or less counts as arrived, and the first frame writes the
    // goal.
    const auto start = static_cast<double>(game.settings.getNumberSecured(event.crystals ? "crystals" : "balance"));
    const auto gain = static_cast<double>(event.value);
    CountUp count(start, start + gain, CountUp::stepFor(gain, event.interval));

    Node& run = newGroup();
    game.eventDispatcher.on<SceneWasChanged>(run, [&run] { run.remove(); });
    run.onFrame([&run, &amount, count, swell = swellPerFrame]() mutable {
        const bool counting = count.advance();
        Group& holder = *amount.parent();
        amount.setText(countingText(count.value()));
        // The scale climbs from 1 to 1.2 in about 30 frames and then falls back, over and over.
        // The last frame sets it to exactly 1, wherever the pulse stands.
        if (holder.xScale >= largestSwell) swell = -swellPerFrame;
        if (holder.xScale <= 1) swell = swellPerFrame;
        holder.setScale(counting ? holder.xScale + swell : 1);
        if (!counting) run.remove();
    });
}

}  // namespace brambek
