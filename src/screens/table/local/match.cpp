/*
 * Sets up a local match and keeps its cards, turn state and screen in step. The constructor reads
 * the settings, adds the table to the scene, lays out the deck and gives each seat its name plate.
 * Later steps of the match call in here to wait on a timer, light the seat to move, sort a hand or
 * refresh the counters. What is shown is read from `cards` and `state` each time, and nothing is
 * kept twice.
 */
#include "screens/table/local/match.h"

#include <algorithm>
#include <numeric>

#include "rules/trick.h"
#include "screens/table/view/played_cards.h"
#include "shell/event_dispatcher.h"
#include "shell/levels.h"
#include "shell/translation.h"
#include "toolkit/colors.h"

namespace brambek::table {
namespace {

/// The two open hands of the hot-seat table reach further in than a fan, so what stands beside them moves in too.
constexpr float hotSeatInset = 192;
/// The end of a line of cards stands higher than the end of a fan.
constexpr float lineClearance = 14;

// Places are listed in the order of seats one to four. With a layout 640 high, seat one's lamp
// stands at 448 and seat three's at 192.
Vec2 hotSeatLamp(const Layout& layout, Seat seat) {
    const float left = std::max(layout.nickPosition(Seat::one).x, 230.f);
    return PerSeat<Vec2>{{{
        {left, layout.height - hotSeatInset},
        {165, 250},
        {left, hotSeatInset},
        // The name runs up from the lamp, and clear of the cloud in which seat four speaks.
        {layout.width - 165, 395},
    }}}[seat];
}

Vec2 countersPosition(const Layout& layout, const Setup& setup) {
    const Vec2 usual = layout.countersPosition();
    // The counters share the height of seat one's lamp and keep at least 240 from the right edge.
    if (!setup.isAlone()) return {std::min(usual.x, layout.width - 240), layout.height - hotSeatInset};
    return usual - Vec2{0, setup.style.useOldLayout ? lineClearance : 0};
}

// At the hot-seat table the log gets null, while the computer player is handed `game.errorLogVars`
// at both tables.
ErrorLogVars* recordOf(Game& game, const Setup& setup) {
    return setup.isAlone() ? &game.errorLogVars : nullptr;
}

}  // namespace

// Members are built in the order of the header: `setup` before the `view` that takes its style,
// and `timers_` before `talk`, which may start a timer in its constructor.
Match::Match(const Builder& scene, Seating seating)
    : game(scene.game),
      setup(game, seating),
      view(scene.target().add<TableView>(game, setup.style)),
      state{.firstPlayerMove = Seat::none},
      cards(setup.options.cardsAmount),
      ai(cards, thoughts, &game.errorLogVars),
      log(recordOf(game, setup)),
      counters_(view.avatarLayer.add<Counters>(game, countersPosition(view.layout, setup))),
      talk(view, setup, timers_) {
    ai.setDifficulty(setup.difficulty);
    view.cards.createCards(cards.deck());
    showNicks();
}

void Match::showNicks() {
    const Translation& names = game.translation;
    // Without its texts the table still opens, with empty name plates.
    const auto nameAt = [](const std::vector<std::string>& list, size_t index) {
        return index < list.size() ? list[index] : std::string();
    };
    // There is an index for every seat even when the list is short: two names still give 0 to 3,
    // and a seat that draws 2 or 3 gets an empty name. Indexes do not repeat, so no two computer
    // players share a name entry or an avatar number.
    std::vector<int> takenNicks(std::max(names.player2.size(), std::size(allSeats)));
    std::iota(takenNicks.begin(), takenNicks.end(), 0);
    game.random.shuffle(takenNicks);

    for (const Seat seat : allSeats) {
        const bool human = setup.isHuman(seat);
        const int bot = takenNicks.at(number(seat) - 1);
        SeatSpec spec{.nick = human ? nameAt(names.player1, 0) : nameAt(names.player2, bot)};
        if (setup.isAlone()) {
            const int premiumType = human ? game.player.premiumType : 0;
            spec.color = hexToColor(getUserNickColor(premiumType, game.player.userColor));
            spec.fontSize = 26;
            spec.glows = setup.showTurnColorIndicator;
            spec.avatar = {.userID = human ? game.player.userID : bot + 1,
                           .premiumType = premiumType,
                           .useBotFolder = !human,
                           .disableShining = true};
        } else {
            spec.embossed = true;
            spec.lampAt = hotSeatLamp(view.layout, seat);
        }
        indicators_[seat] = view.avatarLayer.add<SeatPanel>(view, seat, spec);
    }
}

void Match::after(int delay, Callback step) {
    game.stage.timers.after(timers_, delay, std::move(step));
}

void Match::setActivePlayer(Seat seat) {
    lightSeat(indicators_, seat);
    if (setup.isHuman(seat)) {
        // Once seat one has had the turn, seat three's hand is the idle one, and it stays so while
        // a computer seat plays.
        idleHuman = partnerOf(seat);
        talk.startIdleReminder();
    }
    if (setup.showHints) {
        const CardSet own = hand(Seat::one);
        // Out of turn the whole hand is passed as allowed, so none of it is shaded.
        view.cards.shadeAllBut(own, seat == Seat::one ? legalCards(state, own, seat) : own);
    }
}

void Match::sortCardsPlayer(Seat seat) {
    view.cards.sortCardsPlayer(seat, handOrder(hand(seat), state.suite));
}

void Match::sortHumanHands() {
    for (const Seat seat : allSeats) {
        if (setup.isHuman(seat)) sortCardsPlayer(seat);
    }
}

void Match::updatePointsBribes() {
    if (setup.isAlone()) game.eventDispatcher.dispatch(UpdateRemainingCards{});
    counters_.updatePointsBribes(cards.read());
}

}  // namespace brambek::table
