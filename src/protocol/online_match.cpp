/*
 * Keeps one online match in step with its table, as seen from one local seat. `sitAt` comes first,
 * because seats arrive as global ones and are converted through `seating`. A deal then runs
 * through `setVars`, `getDeck`, `startNewGame` and `settleDeal`; after that, each action is tested
 * by `allows` and carried out by `apply`, until `finishDeal` scores the deal and waits for the
 * next deck. `gameStatus`, `lastTrump` and the player to move change together and decide which
 * moves are legal. `snapshot` and `restore` carry the whole match to a player who rejoins.
 */
#include "protocol/online_match.h"

#include "rules/trick.h"

namespace brambek::protocol {

using namespace rules;

namespace {

// `snapshot` and `restore` share this test, so that both agree on when the first-lead rule has to
// travel with the table.
bool isBeforeHands(GameStatus status) {
    return status == GameStatus::waiting_for_deck || status == GameStatus::draw;
}

}  // namespace

// Any card count other than 32 gives the 24-card deck. `hostSeat` is not set here; `sitAt` fills
// it in.
Options rulesOf(const TableOptions& table, Venue venue) {
    return {.venue = venue,
            .cardsAmount = table.cards == 32 ? Deck::cards32 : Deck::cards24,
            .deckSortType = toDeckSortType(table.deckSortType),
            .permaSuite = plainSuit(table.trump()),
            .firstTurnCard = toFirstTurnCard(table.firstTurn),
            .retakes = {table.retakes},
            .lucySetting = toLucySetting(table.lucySetting),
            .pointsToWin = table.pointsToWin};
}

// `terms` repeats five of the options because snapshots send it. `setTerms` later changes both
// together.
OnlineMatch::OnlineMatch(const Options& rules)
    : terms{.cardsAmount = rules.cardsAmount,
            .permaSuite = rules.permaSuite,
            .retakes = rules.retakes,
            .lucySetting = rules.lucySetting,
            .pointsToWin = rules.pointsToWin},
      options(rules),
      cards(rules.cardsAmount) {}

// `seating` must be replaced before the conversion below uses it. The host is whoever has global
// seat one, wherever that falls locally.
void OnlineMatch::sitAt(GlobalSeat myGlobalID) {
    seating = Seating(myGlobalID);
    options.hostSeat = state.firstPlayerMove = seating.globalToLocalPlayer(GlobalSeat::one);
}

void OnlineMatch::setVars(const SetVars& vars) {
    setTerms(vars.terms);
    state.round = vars.round;
    state.suite = vars.suite;
    state.firstTurnRequiredCardID = vars.firstTurnRequiredCardID;
    state.firstPlayerMove = state.whatPlayerIsMakingTurn = seating.globalToLocalPlayer(vars.whatPlayerIsMakingTurn);
    // A required card implies the ace rule; without one, the rule chosen earlier stays.
    if (vars.firstTurnRequiredCardID) options.firstTurnCard = FirstTurnCard::aceOfDiamonds;
}

// The expected size comes from `options`, which `setVars` may change, so the terms have to arrive
// before the deck. On false the cards are left untouched.
bool OnlineMatch::getDeck(const GetDeck& deck) {
    if (std::ssize(deck.order) != cardCount(options.cardsAmount)) return false;
    cards.initCards(options.cardsAmount);
    cards.setOrder(deck.order, deck.firstSort);
    return true;
}

void OnlineMatch::startNewGame() {
    state.setNewGameVars();
    cards.gather();
    gameStatus = GameStatus::draw;
    turnID = 0;
    // `snapshot` reports the holder whenever `lastTrump` is set, whatever the status, so one from
    // the last deal must not survive.
    lastTrump.reset();
}

// Returns the reason when the deal is void, and then the match waits for another deck. Otherwise
// play goes on to the choice of trump, or straight to the check for a last trump if no choice is
// needed.
std::optional<VoidDeal> OnlineMatch::settleDeal() {
    const Deal deal = cards.read();
    if (const auto type = checkForRetake(deal, options.retakes)) {
        waitForDeck();
        return VoidDeal{*type, countRetake(state, options)};
    }
    acceptDeal(state, deal, options);
    if (needsTrumpChoice(state)) {
        gameStatus = GameStatus::set_suite;
    } else {
        exchangeLastSuiteCheck();
    }
    return std::nullopt;
}

bool OnlineMatch::allows(const TableAction& action) const {
    const Seat seat = seating.globalToLocalPlayer(action.pID);
    // Without the test for `none`, a sender with no seat would match a table where nobody is to
    // move. An action that carries no stamp is taken as current.
    return seat != Seat::none && seat == state.whatPlayerIsMakingTurn &&
           action.stamp.value_or(nextStamp()) == nextStamp() && allowsMove(action.move);
}

// `asked` and `offered` both require `lastTrump`, and the visitor tests `offered` before it calls
// `isOffer`, which dereferences it. An offer must name the expected seats and trump, and return a
// card that the partner really holds.
bool OnlineMatch::allowsMove(const Move& move) const {
    const bool asked = lastTrump && gameStatus == GameStatus::ask_player_to_exchange;
    const bool offered = lastTrump && gameStatus == GameStatus::player_decides_about_offer;
    const auto isOffer = [&](const ExchangeCards& exchange) {
        const ExchangeCards due = exchangeFor(exchange.c1);
        return exchange.p1 == due.p1 && exchange.p2 == due.p2 && exchange.c2 == due.c2 &&
               cards.read().hands[partnerOf(lastTrump->holder)].contains(exchange.c1);
    };
    return std::visit(Overloaded{
                          [&](SetTrump) { return gameStatus == GameStatus::set_suite; },
                          [&](PutCardOnTable play) {
                              return gameStatus == GameStatus::turns && canPlay(state, cards.read(), play.cID);
                          },
                          [&](WantMyLastTrump) { return asked; },
                          [&](ExchangeCards exchange) { return offered && isOffer(exchange); },
                          [&](PlayerWontExchange) { return asked || offered; },
                      },
                      move);
}

// Expects an action that `allows` has accepted: the exchange branches dereference `lastTrump`
// unchecked.
Consequences OnlineMatch::apply(const TableAction& action) {
    // In a peer-hosted match only card plays count. From 0, a trump choice and then a card give 0
    // and 1 there, but 1 and 2 at other venues.
    if (options.venue != Venue::peerHosted || std::holds_alternative<PutCardOnTable>(action.move)) ++turnID;
    Consequences consequences;
    std::visit(Overloaded{
                   [&](SetTrump choice) {
                       state.suite = choice.suite;
                       exchangeLastSuiteCheck();
                   },
                   [&](PutCardOnTable play) { consequences = putCardOnTable(play.cID); },
                   [&](WantMyLastTrump) {
                       gameStatus = GameStatus::player_decides_about_offer;
                       // The turn passes to the partner, who answers with `ExchangeCards` or
                       // `PlayerWontExchange`.
                       state.whatPlayerIsMakingTurn = partnerOf(lastTrump->holder);
                   },
                   [&](ExchangeCards exchange) {
                       if (exchangeLastTrump(state, cards, *lastTrump, exchange.c1))
                           consequences.noTrumpPlayer = lastTrump->holder;
                       // The holder's team is worked out before the call, which replaces
                       // `lastTrump`.
                       exchangeLastSuiteCheck(teamOf(lastTrump->holder));
                   },
                   [&](PlayerWontExchange) { exchangeLastSuiteCheck(teamOf(lastTrump->holder)); },
               },
               action.move);
    return consequences;
}

// Speaks for whoever is to move. Card plays alone get a stamp, the one kind of move that advances
// `turnID` at every venue.
TableAction OnlineMatch::actionOf(const Move& move) const {
    return {seating.localToGlobalPlayer(state.whatPlayerIsMakingTurn), move,
            std::holds_alternative<PutCardOnTable>(move) ? std::optional(nextStamp()) : std::nullopt};
}

// Call only while `lastTrump` is set. The partner gives `returned` and receives the holder's last
// trump.
ExchangeCards OnlineMatch::exchangeFor(Card returned) const {
    return {seating.localToGlobalPlayer(lastTrump->holder), returned,
            seating.localToGlobalPlayer(partnerOf(lastTrump->holder)), lastTrump->card};
}

// After a deal is scored its cards stay where they are until `startNewGame` gathers them, so an
// empty deal stands in while the match waits.
Deal OnlineMatch::dealInProgress() const {
    return gameStatus == GameStatus::waiting_for_deck ? Deal{} : cards.read();
}

MatchEnd OnlineMatch::endByLeaver(UserID user, EndStatus how) const {
    const Deal deal = dealInProgress();
    // The rules work on a copy, so asking for the result leaves the match itself unchanged.
    TableState provisional = state;
    return rules::endByLeaver(provisional, deal, options, seating.globalToLocalPlayer(terms.seatOf(user)), how);
}

TableSnapshot OnlineMatch::snapshot() const {
    const auto global = [&](Seat seat) { return seating.localToGlobalPlayer(seat); };
    // In round 1 the rule is announced before the hands stand, so that a player who rejoins during
    // the draw learns it from the required card.
    const bool aceWillLead =
        state.round == 1 && isBeforeHands(gameStatus) && options.firstTurnCard == FirstTurnCard::aceOfDiamonds;
    // `kochergaTeam` travels as the first seat of that team, and `restore` takes the team of that
    // seat. `exchangeTeam` is 0 without a last trump, 1 for the host's team and 2 for the other.
    TableSnapshot snapshot{
        .terms = terms,
        .round = state.round,
        .matchPoints = matchPoints(),
        .eggs = state.eggs,
        .drawTries = state.drawTries,
        .kochergaTeam = kochergaTeam ? global(seatsOf(*kochergaTeam).front()) : GlobalSeat::none,
        .gameStatus = gameStatus,
        .gameStatusGlobalPlayerID = lastTrump ? global(lastTrump->holder) : GlobalSeat::none,
        .exchangeTeam = !lastTrump                                        ? 0
                        : teamOf(lastTrump->holder) == seating.hostTeam() ? 1
                                                                          : 2,
        .turnID = turnID,
        .firstPlayerMove = global(state.firstPlayerMove),
        .whatPlayerIsMakingTurn = global(state.whatPlayerIsMakingTurn),
        .suite = state.suite,
        .turnStep = state.turnStep,
        .turnSuite = state.turnSuite,
        .turnValue = state.turnValue,
        .firstTurnRequiredCardID = aceWillLead ? aceOfDiamonds : state.firstTurnRequiredCardID,
    };
    for (const CardRow& row : cards.rows())
        snapshot.cards.push_back({row.card, global(row.player), row.inPlay, row.sort});
    return snapshot;
}

// The order matters: the terms set the deck's size, and `lastTrumpOf` reads the status, state and
// cards restored before it.
void OnlineMatch::restore(const TableSnapshot& snapshot) {
    const auto local = [&](GlobalSeat seat) { return seating.globalToLocalPlayer(seat); };
    setTerms(snapshot.terms);
    state = {.round = snapshot.round,
             .eggs = snapshot.eggs,
             .drawTries = snapshot.drawTries,
             .firstPlayerMove = local(snapshot.firstPlayerMove),
             .suite = snapshot.suite,
             .whatPlayerIsMakingTurn = local(snapshot.whatPlayerIsMakingTurn),
             .turnStep = snapshot.turnStep,
             .turnSuite = snapshot.turnSuite,
             .turnValue = snapshot.turnValue,
             .firstTurnRequiredCardID = snapshot.firstTurnRequiredCardID};
    // Must follow the assignment above, which replaces the whole state, points included.
    setMatchPoints(snapshot.matchPoints);
    gameStatus = snapshot.gameStatus;
    turnID = snapshot.turnID;
    kochergaTeam.reset();
    if (snapshot.kochergaTeam != GlobalSeat::none) kochergaTeam = teamOf(local(snapshot.kochergaTeam));

    // No field names the first-lead rule, but a player who rejoins before the first deal stands has to know it.
    if (state.firstTurnRequiredCardID) {
        options.firstTurnCard = FirstTurnCard::aceOfDiamonds;
    } else if (isBeforeHands(gameStatus)) {
        // Once hands stand, a snapshot without the card leaves the rule as it was.
        options.firstTurnCard = FirstTurnCard::jackOfClubs;
    }

    if (cards.deck() != options.cardsAmount) cards.initCards(options.cardsAmount);
    for (const SnapshotCard& row : snapshot.cards) cards.restore({row.card, local(row.player), row.inPlay, row.sort});

    lastTrump = lastTrumpOf(snapshot);
    // Whoever is asked must act, whatever seat the snapshot gives the turn to.
    if (lastTrump && gameStatus == GameStatus::ask_player_to_exchange) state.whatPlayerIsMakingTurn = lastTrump->holder;
}

// Finds the holder from the seat named in the snapshot while the holder is being asked, or from
// the player to move while the partner decides. In any other status there is no last trump.
std::optional<LastTrump> OnlineMatch::lastTrumpOf(const TableSnapshot& snapshot) const {
    Seat holder = Seat::none;
    if (gameStatus == GameStatus::ask_player_to_exchange) {
        holder = seating.globalToLocalPlayer(snapshot.gameStatusGlobalPlayerID);
    } else if (gameStatus == GameStatus::player_decides_about_offer) {
        // The partner who decides on the offer is the one to move.
        if (state.whatPlayerIsMakingTurn != Seat::none) holder = partnerOf(state.whatPlayerIsMakingTurn);
    } else {
        return std::nullopt;
    }
    if (holder == Seat::none) {
        // Without a seat, the team of the exchange still tells whose single trump it is.
        if (snapshot.exchangeTeam == 0) return std::nullopt;
        const Team team = snapshot.exchangeTeam == 1 ? seating.hostTeam() : otherTeam(seating.hostTeam());
        return findLastTrump(state, cards.read(), options, team);
    }
    const CardSet hand = cards.read().hands[holder];
    if (hand.empty()) return std::nullopt;
    // A holder left with no trump at all still gives a card.
    const CardSet held = hand & trumps(state.suite);
    // `hand` is known not to be empty here, so `front` has a card to return in both cases.
    return LastTrump{holder, held.empty() ? hand.front() : held.front()};
}

// The host's team comes first in the pair, so 5 points for it and 3 for the others read {5, 3} at
// every seat.
GlobalPoints OnlineMatch::matchPoints() const {
    return {state.matchPoints(seating.hostTeam()), state.matchPoints(otherTeam(seating.hostTeam()))};
}

void OnlineMatch::setMatchPoints(GlobalPoints points) {
    state.matchPoints(seating.hostTeam()) = points[0];
    state.matchPoints(otherTeam(seating.hostTeam())) = points[1];
}

// Venue, sort type, first-lead rule and host seat are not part of the terms and keep their values.
void OnlineMatch::setTerms(const TableTerms& newTerms) {
    terms = newTerms;
    options.cardsAmount = terms.cardsAmount;
    options.permaSuite = terms.permaSuite;
    options.retakes = terms.retakes;
    options.lucySetting = terms.lucySetting;
    options.pointsToWin = terms.pointsToWin;
}

// Runs after the trump is settled and again after each exchange or refusal, with the team just
// dealt with as `after`. When no last trump is left, the turn returns from the exchange to the
// player who leads.
void OnlineMatch::exchangeLastSuiteCheck(std::optional<Team> after) {
    lastTrump = nextLastTrump(state, cards.read(), options, after);
    gameStatus = lastTrump ? GameStatus::ask_player_to_exchange : GameStatus::turns;
    state.whatPlayerIsMakingTurn = lastTrump ? lastTrump->holder : state.firstPlayerMove;
}

Consequences OnlineMatch::putCardOnTable(Card card) {
    if (!playCard(state, cards, card)) return {};

    // Read before the trick is collected, so that `trick` still shows the cards on the table.
    const Deal deal = cards.read();
    Consequences consequences{.trick = deal.onTable()};
    const std::optional<Team> captor = kochergaVSQueenOnTable(deal);
    if (!captor) consequences.trickWinner = collectTrick(state, cards);
    // A capture ends the deal at once, even with cards in hand, and its trick is not collected.
    if (captor || deal.inHands().empty()) consequences.score = finishDeal(captor);
    return consequences;
}

DealScore OnlineMatch::finishDeal(std::optional<Team> captor) {
    // Also cleared when nobody captured, so it speaks only of the deal just scored.
    kochergaTeam = captor;
    // The cards are read afresh here, so the last trick, collected just before, counts in the
    // score.
    const DealScore score = captor ? scoreKocherga(state, *captor, options) : scoreDeal(state, cards.read(), options);
    applyScore(state, score);
    lastTrump.reset();
    waitForDeck();
    return score;
}

// Void and scored deals both end here, with the turn resting on the host's seat.
void OnlineMatch::waitForDeck() {
    gameStatus = GameStatus::waiting_for_deck;
    state.whatPlayerIsMakingTurn = options.hostSeat;
}

}  // namespace brambek::protocol
