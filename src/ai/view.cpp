/*
 * Builds what the seat to move knows from the full table state, with forgotten taken cards put
 * back among the unseen, and records voids from the cards on the table.
 */
#include "ai/view.h"

#include "rules/trick.h"

namespace brambek::ai {

using namespace rules;

bool forgotten(Card card, int memorySeed, double forgetChance) {
    constexpr std::int64_t modulus = std::int64_t{1} << 31;
    const std::int64_t mixed = (memorySeed * 31 + card.id() * 131) % 65536;
    // A fixed mix of seed and card id, scaled to a fraction of 1. Seed 0 and id 1 give 679105024,
    // about 0.316: forgotten at a chance of 0.4, remembered at 0.3.
    const std::int64_t hash = (mixed * 1103515245 + 12345) % modulus;
    return static_cast<double>(hash) / modulus < forgetChance;
}

View snapshot(const TableState& state, const Deal& deal, int memorySeed, double forgetChance) {
    const Seat player = state.whatPlayerIsMakingTurn;
    View view{.player = player,
              .trump = state.suite,
              .turnSuite = state.turnStep == 1 ? Suit::none : state.turnSuite,
              .firstPlayer = state.firstPlayerMove,
              .hand = deal.hands[player],
              .table = deal.onTable(),
              .played = deal.played,
              .unseen = deal.inHands() - deal.hands[player]};
    for (const Card card : deal.allTaken()) {
        (forgotten(card, memorySeed, forgetChance) ? view.unseen : view.gone) |= card;
    }
    // Has to follow the loop, since it cuts each team's taken cards down to the finished `gone`.
    for (const Team team : bothTeams) view.goneTo[team] = deal.takenBy(team) & view.gone;
    return view;
}

void rememberVoids(const View& view, VoidRecords& records) {
    for (const Card card : view.table - followingCards(view.turnSuite, view.trump)) {
        records[view.playerOf(card)].markShowOut(view.turnSuite, view.trump);
    }
}

}  // namespace brambek::ai
