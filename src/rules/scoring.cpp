/*
 * Turns a deal's card points into match points, books them and tells when the match is over. The
 * scoring functions only compute a score from the state, including the carried eggs; applyScore is
 * the one that writes, and matchWinner reads the totals afterwards. A score must be applied
 * exactly once, since booking it also changes the eggs, the round and the first mover.
 */
#include "rules/scoring.h"

namespace brambek::rules {
namespace {

constexpr int pairPoints = 2;
constexpr int cherpakPoints = 4;
constexpr int kochergaPoints = 4;
constexpr int eggsPoints = 2;

int lucyPoints(int round, LucySetting setting) {
    const bool twelve =
        setting == LucySetting::alwaysTwelve || (setting == LucySetting::twelveInFirstDeal && round == 1);
    return twelve ? 12 : 6;
}

// By default match points are penalties, so the deal's loser receives them.
Team receiverOf(Team winner, const Options& options) {
    return options.pointsGoToWinners ? winner : otherTeam(winner);
}

}  // namespace

int plainAward(int cardPoints) {
    constexpr int cherpakFrom = 90;
    // A take of 90 gives 4, 61 to 89 gives 2, and 60 or less gives 0.
    if (cardPoints >= cherpakFrom) return cherpakPoints;
    return cardPoints > dealPoints / 2 ? pairPoints : 0;
}

std::string_view DealScore::textKey() const {
    switch (award) {
        case Award::pair: return receiver == Team::one ? "pair_to_you" : "pair_to_them";
        case Award::cherpak: return receiver == Team::one ? "cherpak_to_you" : "cherpak_to_them";
        case Award::lucy: return "lucy";
        case Award::kocherga: return "kocherga_wins";
        case Award::eggs: break;
    }
    return "eggs";
}

DealScore scoreDeal(const TableState& state, const Deal& deal, const Options& options) {
    const int points = deal.calculateTeamPoints(Team::one);
    DealScore score{.cardPoints = {{points, dealPoints - points}}};
    // An even split keeps the default of no receiver, which applyScore takes as the sign to carry
    // eggs.
    if (points == dealPoints / 2) return score;

    const Team winner = points > dealPoints / 2 ? Team::one : Team::two;
    int award = plainAward(score.cardPoints[winner]);
    score.award = award == cherpakPoints ? Award::cherpak : Award::pair;
    // Having all the points is not enough, because the losers may have taken a trick worth
    // nothing; their pile must be empty too.
    if (score.cardPoints[winner] == dealPoints && deal.takenBy(otherTeam(winner)).empty()) {
        score.award = Award::lucy;
        award = lucyPoints(state.round, options.lucySetting);
    }
    score.winner = winner;
    score.receiver = receiverOf(winner, options);
    score.matchPoints = award + state.eggs;
    score.mentionsEggs = state.eggs != 0;
    return score;
}

DealScore scoreKocherga(const TableState& state, Team kochergaTeam, const Options& options) {
    return {.award = Award::kocherga,
            .winner = kochergaTeam,
            .receiver = receiverOf(kochergaTeam, options),
            .matchPoints = kochergaPoints + state.eggs};
}

void applyScore(TableState& state, const DealScore& score) {
    if (score.receiver) {
        state.matchPoints(*score.receiver) += score.matchPoints;
        // The carried eggs are already part of the score's match points, so keeping them would
        // count them twice.
        state.eggs = 0;
    } else {
        state.eggs += eggsPoints;
    }
    state.firstPlayerMove = nextPlayer(state.firstPlayerMove);
    ++state.round;
}

std::optional<Team> matchWinner(const TableState& state, const Options& options) {
    const int one = state.matchPoints(Team::one);
    const int two = state.matchPoints(Team::two);
    if (one < options.pointsToWin && two < options.pointsToWin) return std::nullopt;
    if (options.venue == Venue::offline && one >= options.pointsToWin && two >= options.pointsToWin) return Team::one;

    // A team that alone has reached the target is also the one ahead, so this settles the ordinary
    // end as well. By default 13 against 12 makes the team with 12 the winner.
    const Team ahead = one == two ? teamOf(options.hostSeat) : one > two ? Team::one : Team::two;
    return options.pointsGoToWinners ? ahead : otherTeam(ahead);
}

}  // namespace brambek::rules
