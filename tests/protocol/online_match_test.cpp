#include "protocol/online_match.h"

#include <gtest/gtest.h>

namespace brambek::protocol {
namespace {

using rules::Seat;
using enum GlobalSeat;

/// A second deal with hearts as the trump, in which seats 3 and 2 each hold a single trump, and their partners
/// several. The turn lies with seat 2, the first mover, as a server may leave it while someone else is asked.
TableSnapshot exchangeSnapshot() {
    TableSnapshot snapshot{
        .round = 2, .firstPlayerMove = two, .whatPlayerIsMakingTurn = two, .suite = rules::Suit::hearts};
    for (const GlobalSeat seat : allGlobalSeats) snapshot.terms.playersList[seat].uID = 100 + number(seat);
    std::vector<rules::Card> trumps, plain;
    for (const rules::Card card : cardsOf(rules::Deck::cards32)) {
        (isTrump(card, snapshot.suite) ? trumps : plain).push_back(card);
    }
    const auto give = [&](GlobalSeat seat, std::vector<rules::Card>& from, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i, from.erase(from.begin())) snapshot.cards.push_back({from[0], seat});
    };
    give(three, trumps, 1);
    give(two, trumps, 1);
    give(one, trumps, 7);
    give(four, trumps, 6);
    give(three, plain, 7);
    give(two, plain, 7);
    give(one, plain, 1);
    give(four, plain, 2);
    return snapshot;
}

struct ExchangeCase {
    const char* name;
    GameStatus status;
    GlobalSeat named;
    int exchangeTeam;
    GlobalSeat toMove;
    /// Who has to answer, and then who, or `none` when play begins, after that answer is no.
    GlobalSeat asked;
    GlobalSeat askedAfterRefusal;
};

TEST(OnlineMatch, ASnapshotOfAnExchangeAsksTheSeatThatItNames) {
    const ExchangeCase cases[] = {
        {"the first team's holder", GameStatus::ask_player_to_exchange, three, 1, two, three, two},
        {"the second team's holder", GameStatus::ask_player_to_exchange, two, 2, one, two, none},
        {"the partner offered a trump", GameStatus::player_decides_about_offer, three, 1, one, one, two},
        {"a team without a seat", GameStatus::ask_player_to_exchange, none, 2, one, two, none},
    };
    for (const ExchangeCase& exchange : cases) {
        SCOPED_TRACE(exchange.name);
        TableSnapshot snapshot = exchangeSnapshot();
        snapshot.gameStatus = exchange.status;
        snapshot.gameStatusGlobalPlayerID = exchange.named;
        snapshot.exchangeTeam = exchange.exchangeTeam;
        snapshot.whatPlayerIsMakingTurn = exchange.toMove;
        for (const GlobalSeat chair : allGlobalSeats) {
            SCOPED_TRACE(number(chair));
            OnlineMatch match({.venue = rules::Venue::online, .retakes = {}});
            match.sitAt(chair);
            match.restore(snapshot);
            ASSERT_TRUE(match.lastTrump);
            EXPECT_EQ(match.state.whatPlayerIsMakingTurn == Seat::one, chair == exchange.asked);

            const TableAction refusal{exchange.asked, PlayerWontExchange{}, {}};
            ASSERT_TRUE(match.allows(refusal));
            match.apply(refusal);
            if (exchange.askedAfterRefusal == none) {
                EXPECT_EQ(match.gameStatus, GameStatus::turns);
                EXPECT_EQ(match.seating.localToGlobalPlayer(match.state.whatPlayerIsMakingTurn), two);
            } else {
                EXPECT_EQ(match.gameStatus, GameStatus::ask_player_to_exchange);
                EXPECT_EQ(match.seating.localToGlobalPlayer(match.state.whatPlayerIsMakingTurn),
                          exchange.askedAfterRefusal);
            }
        }
    }
}

}  // namespace
}  // namespace brambek::protocol
