#pragma once
/// A game at one of the two local tables, with a deal of the test's choosing.

#include <gtest/gtest.h>

#include "rules/dealing.h"
#include "rules/exchange.h"
#include "rules/shuffle.h"
#include "rules/trick.h"
#include "screens/table/local/setup.h"
#include "screens/table/view/table_view.h"
#include "shell/settings.h"
#include "tests/support/games.h"
#include "tools/drive/table_sight.h"

namespace brambek::table {

inline rules::Deal dealOf(const std::vector<rules::CardRow>& rows) {
    rules::Deal deal;
    for (const rules::CardRow& row : rows) {
        if (row.player == Seat::none) continue;
        auto& sets = row.inPlay == rules::InPlay::inHand    ? deal.hands
                     : row.inPlay == rules::InPlay::onTable ? deal.played
                                                            : deal.taken;
        sets[row.player] |= row.card;
    }
    return deal;
}

/// The first deal of a match, as it will lie before the exchange.
struct Opening {
    explicit Opening(const CardList& order) {
        for (std::size_t i = 0; i < order.size(); ++i) deal.hands[allSeats[i % rules::seatCount]] |= order[i];
    }

    rules::Deal deal;

    Seat firstMover() const { return deal.playerOf(rules::jackOfClubs); }
    /// With hearts as the trump.
    CardSet trumpsOf(Seat seat) const { return deal.hands[seat] & trumps(Suit::hearts); }
    bool hasLastTrump(Seat seat) const { return trumpsOf(seat).size() == 1; }
    /// The kind that a computer seat offers.
    bool hasPlainLastTrump(Seat seat) const {
        return hasLastTrump(seat) && trumpsOf(seat).front().suite() == Suit::hearts;
    }
    /// Whether the seats with a single trump are exactly `seats`.
    bool lastTrumpsAre(const std::vector<Seat>& seats) const {
        return std::ranges::all_of(allSeats, [&](Seat seat) {
            return std::ranges::count(seats, seat) > 0 ? hasPlainLastTrump(seat) : !hasLastTrump(seat);
        });
    }
};

/// Re-deals are off, and the computer plays at its quickest.
class LocalTableGame : public Games {
public:
    explicit LocalTableGame(const GamesOptions& options = {}) : Games(options) {
        for (const char* name : {"retake_type1", "retake_type2", "retake_type3"}) set(name, 0);
        set("ai_difficulty", 1);
        finishIntro();
    }

    void set(std::string_view name, int value) { game().settings.setSetting(name, value); }
    void makeHeartsTrump() {
        set("permanent_trump_active", 1);
        set("permanent_trump", number(Suit::hearts));
    }

    /// Opens the table with the first seed whose first deal is `wanted`.
    void open(const std::string& scene, const std::function<bool(const Opening&)>& wanted) {
        const rules::Options options = Setup(game(), Seating::alone).options;
        for (std::uint64_t seed = 1;; ++seed) {
            Random shuffles = Random(seed).fork();
            if (!wanted(Opening(shuffledDeck(options, 1, shuffles)))) continue;
            run(fmt::format("reseed {} \n scene {}", seed, scene));
            return;
        }
    }

    const InspectableTable& table() const { return *drive::shownTable(game()); }
    const TableView& view() const { return table().tableView(); }
    rules::TableState state() const { return table().report().state; }
    rules::Deal deal() const { return dealOf(table().report().cards); }

    /// Until a card would be accepted, and the hands have come to rest.
    void awaitTurn() {
        ASSERT_TRUE(until([this] { return !table().playableCards().empty(); }));
        wait(1000);
    }

    void tap(Card card) { run(fmt::format("tap card {}", card.id())); }
    void dragToTable(Card card) { run(fmt::format("drag card {} 683 384", card.id())); }

    /// A finger that stays down until `letGo`.
    void hold(Card card) {
        const Vec2 at = drive::uncoveredPoint(view(), card).value();
        client().input({InputEvent::Kind::pointerDown, at.x, at.y});
        client().input({InputEvent::Kind::pointerMove, 683, 384});
        ASSERT_TRUE(view().cards[card].isHeld());
    }
    void letGo() { client().input({InputEvent::Kind::pointerUp, 683, 384}); }
};

}  // namespace brambek::table
