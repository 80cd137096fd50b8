/*
 * Checks how the cards a team took become match points, how ties are carried on, and who wins a
 * match, including one broken off by a leaver. scoreDeal and scoreKocherga work out an award and
 * applyScore writes it into the state, so an award that is not applied leaves no trace. By default
 * points count against the team that gets them.
 */
#include "rules/scoring.h"

#include "rules/match_end.h"
#include "tests/rules/cards.h"

#include <gtest/gtest.h>

namespace brambek::rules {
namespace {

Deal teamOneTook(CardSet taken) {
    // Seats one and three form team one, so giving the cards to seat three and the rest to seat
    // two splits the deck between the teams.
    return {.taken = {{CardSet{}, cardsOf(Deck::cards32) - taken, taken, {}}}};
}

const CardSet whole = cardsOf(Deck::cards32);
const CardSet thirty = cards({16, 26, 36});
// Swaps 36 for 37, which is worth one point more, to step over the edge between the 4-point and
// the 2-point band.
const CardSet thirtyOne = cards({16, 26, 37});
const CardSet sixty = cards({16, 26, 36, 46, 15, 25, 35, 45, 51, 52});
// Worth nothing, but still cards taken: this costs 4, while taking no card at all is lucy and
// costs 6.
const CardSet blanks = cards({12, 13, 14, 59});

TEST(Scoring, TheBandsOfADeal) {
    struct Case {
        CardSet taken;
        int one, two;
        std::string_view text;
    };
    const Case cases[] = {
        {{}, 6, 0, "lucy"},
        {blanks, 4, 0, "cherpak_to_you"},
        {thirty, 4, 0, "cherpak_to_you"},
        {thirtyOne, 2, 0, "pair_to_you"},
        {sixty, 0, 0, "eggs"},
        {whole - thirtyOne, 0, 2, "pair_to_them"},
        {whole - thirty, 0, 4, "cherpak_to_them"},
        {whole - blanks, 0, 4, "cherpak_to_them"},
        {whole, 0, 6, "lucy"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(cardPoints(each.taken));
        // Round 2 keeps the cases apart from the first deal, where lucy can be worth 12.
        TableState losers{.round = 2};
        TableState winners{.round = 2};
        const DealScore score = scoreDeal(losers, teamOneTook(each.taken), {});
        applyScore(losers, score);
        applyScore(winners, scoreDeal(winners, teamOneTook(each.taken), {.pointsGoToWinners = true}));
        EXPECT_EQ(score.textKey(), each.text);
        EXPECT_EQ(std::pair(losers.playerTeamPoints, losers.opponentTeamPoints), std::pair(each.one, each.two));
        // The same deal must give mirrored points when they go to the winners.
        EXPECT_EQ(std::pair(winners.playerTeamPoints, winners.opponentTeamPoints), std::pair(each.two, each.one));
    }
}

TEST(Scoring, TheLucySetting) {
    const auto award = [](LucySetting setting, int round) {
        return scoreDeal({.round = round}, teamOneTook({}), {.lucySetting = setting}).matchPoints;
    };
    EXPECT_EQ(award(LucySetting::twelveInFirstDeal, 1), 12);
    EXPECT_EQ(award(LucySetting::alwaysSix, 1), 6);
    EXPECT_EQ(award(LucySetting::alwaysTwelve, 2), 12);
}

TEST(Scoring, EggsAreCarriedToTheNextAward) {
    TableState state;
    applyScore(state, scoreDeal(state, teamOneTook(sixty), {}));
    applyScore(state, scoreDeal(state, teamOneTook(sixty), {}));
    const DealScore pair = scoreDeal(state, teamOneTook(thirtyOne), {});
    // The pair is worth 2 and each of the two drawn deals before it adds 2.
    EXPECT_EQ(pair.matchPoints, 6);
    EXPECT_TRUE(pair.mentionsEggs);

    // The pair above was not applied, so the state still carries both draws when the capture is
    // scored. The expected state has no carried points left and stands at round 4 after three
    // applied scores.
    const DealScore capture = scoreKocherga(state, Team::one, {});
    EXPECT_FALSE(capture.mentionsEggs);
    applyScore(state, capture);
    EXPECT_EQ(state, (TableState{.round = 4, .opponentTeamPoints = 8, .firstPlayerMove = Seat::four}));
}

TEST(Scoring, WhoWinsTheMatch) {
    const auto winner = [](int one, int two, const Options& options) {
        return matchWinner({.playerTeamPoints = one, .opponentTeamPoints = two}, options);
    };
    EXPECT_FALSE(winner(10, 10, {}));
    // The 12 points count against team one, so team two wins; with pointsGoToWinners the same
    // score turns round.
    EXPECT_EQ(winner(12, 10, {}), Team::two);
    EXPECT_EQ(winner(12, 10, {.pointsGoToWinners = true}), Team::one);
    EXPECT_EQ(winner(14, 12, {}), Team::one);
    EXPECT_EQ(winner(8, 6, {.venue = Venue::online, .pointsToWin = 6}), Team::two);
    // One tie, seen from the host's chair and from the next.
    EXPECT_EQ(winner(12, 12, {.venue = Venue::online}), Team::two);
    EXPECT_EQ(winner(12, 12, {.venue = Venue::online, .hostSeat = Seat::four}), Team::one);
}

TEST(MatchEnd, ALeaversPartnerGetsTheStakeBackUnlessTheMatchWasLostAnyway) {
    const Deal deal{.hands = {{thirty, whole - thirty, {}, {}}}};
    // Team one holds 30 card points, which the bands above turn into 4. Here 6 + 4 stays below 12,
    // so the match was still open and the partner gets one stake back; with 8 the sum reaches 12
    // and the partner gets nothing.
    TableState early{.playerTeamPoints = 6};
    const MatchEnd open = endByLeaver(early, deal, {}, Seat::three, EndStatus::left);
    EXPECT_EQ(open.winner, Team::two);
    EXPECT_EQ((std::array{open.stakesOf(Seat::one), open.stakesOf(Seat::two), open.stakesOf(Seat::three)}),
              (std::array{1, 2, 0}));
    EXPECT_EQ(std::pair(open.playerStatus(Seat::one), open.playerStatus(Seat::three)), std::pair(0, 3));

    TableState late{.playerTeamPoints = 8};
    const MatchEnd sealed = endByLeaver(late, deal, {}, Seat::three, EndStatus::timedOut);
    EXPECT_EQ(sealed.stakesOf(Seat::one), 0);
    EXPECT_EQ(sealed.playerStatus(Seat::three), 5);
}

}  // namespace
}  // namespace brambek::rules
