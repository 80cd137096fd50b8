#include "standin/table/referee.h"

#include "rules/shuffle.h"
#include "standin/calendar.h"
#include "standin/relay.h"

#include <algorithm>
#include <utility>

namespace brambek::standin {

using namespace protocol;
using rules::EndStatus;

namespace {

/// The games need a moment to change from the waiting room to the table, and lose what is sent until then. In that
/// moment the host of a table without a server also speaks first.
constexpr std::int64_t firstPollMs = 700;
constexpr std::int64_t pollMs = 300;
constexpr std::int64_t gatherMs = 5000;
/// The host of a table without a server polls the others from 300 ms after it opens the table, and it can answer
/// our poll no earlier than that opening. So its own poll leaves at most 300 ms after its first answer, on the same
/// link, and arrives behind it however slow that link is. Dealing is held until the poll has had time to come.
constexpr std::int64_t hostPollMarginMs = 900;

// How long the games hold their queues while they show a deal, a void deal and a deal's result.
constexpr std::int64_t dealMs = 5200;
constexpr std::int64_t voidDealMs = 7200;
constexpr std::int64_t resultsMs = 11'200;

constexpr std::int64_t clockMs = 1000;
/// A game that has lost a deal's messages, or whose last card of a deal was lost, may not notice by itself. So a
/// seat that lets its time run this low gets a snapshot unasked.
constexpr int reminderSeconds = 20;
/// A game that is there pings every few seconds.
constexpr std::int64_t absenceMs = 30'000;
/// A suspended game may come back for ten minutes.
constexpr std::int64_t rememberMs = 660'000;

}  // namespace

Referee::Referee(Relay& relay, Ledger& ledger, const Calendar& calendar, Random random, const Table& table,
                 Players players)
    : relay_(relay),
      ledger_(ledger),
      calendar_(calendar),
      random_(random),
      table_(table),
      match_(rulesOf(table.options)),
      funded_(ledger.open(table, players)),
      deadline_(now() + gatherMs),
      nextBeat_(now() + firstPollMs) {
    match_.terms.bet = table.options.bet;
    match_.terms.hideScore = table.options.hideScore;
    match_.terms.playersList = std::move(players);
    if (!funded_) ledger_.refund(table_.id);
}

void Referee::hear(const Envelope& envelope) {
    const GlobalSeat sender = seatOf(envelope.ownerID);
    const std::optional<TableMessage> message = readTableMessage(envelope);
    if (sender != GlobalSeat::none) {
        chairs_[sender].heardAt = now();
        chairs_[sender].suspended = envelope.action == Suspended::id;
    }
    if (!message) {
        if (envelope.action != SyncInfo::id) sendSnapshot(sender);
        return;
    }
    std::visit(Overloaded{
                   [&](const IAmReady& ready) {
                       if (chairs_[ready.p].ownerID.empty()) welcome(ready.p, envelope.ownerID);
                   },
                   [&](const Sync& request) {
                       const GlobalSeat seat = match_.terms.seatOf(request.uID);
                       welcome(seat, envelope.ownerID);
                       sendSnapshot(seat);
                   },
                   [&](const TableAction& action) {
                       // A game that came too late for the poll is known by its first action.
                       if (chairs_[action.pID].ownerID.empty()) welcome(action.pID, envelope.ownerID);
                       judge(seatOf(envelope.ownerID), action);
                   },
                   [&](const IAmExited& exit) {
                       if (sender == match_.terms.seatOf(exit.uID)) leave(exit.uID);
                   },
                   [](const auto&) {},
               },
               *message);
}

void Referee::tick() {
    if (stage_ == Stage::gathering) return gather();
    if (stage_ == Stage::betweenDeals && now() >= deadline_) return deal();
    if (stage_ != Stage::over) runClock();
}

void Referee::leave(UserID user) {
    const GlobalSeat seat = match_.terms.seatOf(user);
    if (seat == GlobalSeat::none || stage_ == Stage::over) return;
    if (stage_ == Stage::gathering) return callOff();
    dropOut(seat, EndStatus::left);
}

std::int64_t Referee::now() const {
    return calendar_.unixMs;
}

GlobalSeat Referee::seatToMove() const {
    return match_.seating.localToGlobalPlayer(match_.state.whatPlayerIsMakingTurn);
}

GlobalSeat Referee::seatOf(const std::string& ownerID) const {
    const auto found =
        std::ranges::find(allGlobalSeats, ownerID, [&](GlobalSeat seat) { return chairs_[seat].ownerID; });
    return found == allGlobalSeats.end() || ownerID.empty() ? GlobalSeat::none : *found;
}

int Referee::secondsLeft() const {
    if (stage_ != Stage::awaitingAction) return turnSeconds;
    return static_cast<int>(std::clamp<std::int64_t>((deadline_ - now() + 999) / 1000, 0, turnSeconds));
}

/// One game holds one seat, so that it cannot act for another.
void Referee::welcome(GlobalSeat seat, const std::string& ownerID) {
    if (seat == GlobalSeat::none || seatOf(ownerID) != GlobalSeat::none) return;
    chairs_[seat] = {.ownerID = ownerID, .heardAt = now()};
    if (seat == GlobalSeat::one && !hostHeardAt_) hostHeardAt_ = now();
}

void Referee::judge(GlobalSeat sender, TableAction action) {
    if (stage_ != Stage::awaitingAction || sender != action.pID || !match_.allows(action)) return sendSnapshot(sender);

    action.stamp = match_.nextStamp();
    const bool dealIsOver = match_.apply(action).score.has_value();
    const auto winner = dealIsOver ? matchWinner(match_.state, match_.options) : std::nullopt;
    // The games work the end out from this card, and then ask for the result.
    if (winner) settle(rules::endPlayedOut(*winner));
    send(action, sender);
    if (winner) return announceEnd(GameEnded{match_.matchPoints()});
    if (dealIsOver) {
        pause(resultsMs);
    } else {
        awaitAction();
    }
    sendClock();
}

void Referee::gather() {
    const auto isMissing = [&](GlobalSeat seat) { return chairs_[seat].ownerID.empty(); };
    // A host that has never spoken holds nothing up: it is not at the table, and the others are waited for no longer.
    const bool hostHadTimeToPoll = !hostHeardAt_ || now() >= *hostHeardAt_ + hostPollMarginMs;
    if (now() >= deadline_ && hostHadTimeToPoll) return start();
    if (now() < nextBeat_) return;
    if (std::ranges::none_of(allGlobalSeats, isMissing) && hostHadTimeToPoll) return start();
    for (const GlobalSeat seat : allGlobalSeats) {
        if (isMissing(seat)) send(ConfirmReady{seat});
    }
    nextBeat_ = now() + pollMs;
}

void Referee::start() {
    if (!funded_) return callOff();
    send(GameStarted{});
    deal();
    for (const GlobalSeat seat : allGlobalSeats) {
        if (chairs_[seat].awaitsSnapshot) sendSnapshot(seat);
    }
}

void Referee::callOff() {
    ledger_.refund(table_.id);
    send(GameFailedToStart{});
    stage_ = Stage::over;
    deadline_ = now();
}

void Referee::deal() {
    rules::TableState& state = match_.state;
    const bool aceLeads = state.round == 1 && match_.options.firstTurnCard == rules::FirstTurnCard::aceOfDiamonds;
    const GetDeck deck{shuffledDeck(match_.options, state.round, random_)};
    send(SetVars{.terms = match_.terms,
                 .round = state.round,
                 .whatPlayerIsMakingTurn = match_.seating.localToGlobalPlayer(state.firstPlayerMove),
                 .firstTurnRequiredCardID = aceLeads ? std::optional(rules::aceOfDiamonds) : std::nullopt,
                 .defaultTurnTime = turnSeconds});
    send(deck);
    send(StartNewGame{});

    dealtRound_ = state.round;
    match_.getDeck(deck);
    match_.startNewGame();
    dealAll(state, match_.cards, match_.options, state.firstPlayerMove);
    if (match_.settleDeal()) {
        pause(voidDealMs);
    } else {
        awaitAction(dealMs);
    }
    // Clock messages that piled up behind the deal would be stale by the time the first card is played.
    nextBeat_ = now() + dealMs;
}

void Referee::awaitAction(std::int64_t graceMs) {
    stage_ = Stage::awaitingAction;
    deadline_ = now() + graceMs + turnSeconds * 1000;
    reminded_ = false;
}

void Referee::pause(std::int64_t ms) {
    stage_ = Stage::betweenDeals;
    deadline_ = now() + ms;
}

void Referee::runClock() {
    if (secondsLeft() == 0) {
        const Chair& chair = chairs_[seatToMove()];
        const bool gone = !chair.suspended && now() - chair.heardAt > absenceMs;
        return dropOut(seatToMove(), gone ? EndStatus::left : EndStatus::timedOut);
    }
    if (now() >= nextBeat_) sendClock();
    if (secondsLeft() <= reminderSeconds && !std::exchange(reminded_, true)) sendSnapshot(seatToMove());
}

void Referee::dropOut(GlobalSeat seat, EndStatus how) {
    const UserID user = match_.terms.playersList[seat].uID;
    settle(match_.endByLeaver(user, how));
    announceEnd(how == EndStatus::left ? TableMessage(IAmExited{user}) : Timeout{user});
}

void Referee::settle(const rules::MatchEnd& end) {
    Outcomes outcomes;
    for (const rules::Seat seat : rules::allSeats) {
        outcomes[match_.seating.localToGlobalPlayer(seat)] = {
            .won = teamOf(seat) == end.winner, .left = seat == end.leaver, .stakes = end.stakesOf(seat)};
    }
    ledger_.settle(table_.id, outcomes);
}

void Referee::announceEnd(TableMessage message) {
    stage_ = Stage::over;
    deadline_ = now() + rememberMs;
    send(endMessage_.emplace(std::move(message)));
}

void Referee::send(const TableMessage& message, GlobalSeat origin) {
    Envelope envelope = toEnvelope(message);
    envelope.originSeat = number(origin);
    relay_.publish(tableChannel(table_.id), std::move(envelope));
}

/// It goes on between deals, with the count of the deal that is over, for a game that missed the last card.
void Referee::sendClock() {
    send(YourTurnID{
        .stamp = {match_.turnID, dealtRound_}, .wPIMT = seatToMove(), .tL = secondsLeft(), .tLL = turnSeconds});
    nextBeat_ = now() + clockMs;
}

void Referee::sendSnapshot(GlobalSeat seat) {
    if (seat == GlobalSeat::none) return;
    chairs_[seat].awaitsSnapshot = match_.gameStatus == GameStatus::waiting_for_players;
    if (chairs_[seat].awaitsSnapshot) return;

    TableSnapshot snapshot = match_.snapshot();
    snapshot.hideRemainingCards = table_.options.hideRemainingCards;
    snapshot.disableChat = table_.options.disableChat;
    snapshot.playerTimers.values.fill(turnSeconds);
    snapshot.playerTimers[seatToMove()] = secondsLeft();

    Envelope envelope = toEnvelope(SyncInfo{std::move(snapshot)});
    envelope.forUser = match_.terms.playersList[seat].uID;
    relay_.publish(tableChannel(table_.id), std::move(envelope));
    if (endMessage_) send(*endMessage_);
}

}  // namespace brambek::standin
