#include "screens/table/online/intake.h"

#include <algorithm>

#include "screens/table/online/selected_options.h"
#include "services/appmetrica.h"
#include "services/online_table_params.h"
#include "shell/session.h"

namespace brambek::table {
namespace {

constexpr int syncAttempts = 10;
constexpr int startDataWait = 8000;
/// The table server speaks at least once a second while the match runs, and repeats how it ended to whoever asks. A
/// table that has heard nothing from it for this long has missed something, most likely the end.
constexpr int serverSilenceLimit = 15'000;

}  // namespace

using namespace protocol;

Intake::Intake(MatchFlow& flow, const OnlineTableParams& entry)
    : TableClient(flow, entry.restoreMe ? entry.channel : entry.gameID, syncAttempts),
      queue_(
          game_.stage.timers, [this] { return flow_.isCardsDrawing(); },
          [this](const Envelope& envelope) { onlineListener(envelope); }) {
    flow_.acted.connect(*this, [this](const TableAction& action) { send(action); });
    flow_.decided.connect(*this, [this] { link.ignoreSystemEvents(); });
    if (entry.restoreMe) {
        expectServer();
        rejoin();
        return;
    }
    expectServer();
    sitDown(entry.playersList);
    awaitStart();
    game_.stage.timers.after(firstDataTimer_, startDataWait, [this] {
        if (!playerDataInited_ && !request_.isPending()) syncGame();
    });
}

void Intake::markStart() {
    TableClient::markStart();
    game_.appmetrica.reportGameStart();
}

void Intake::initPlayerData() {
    if (std::exchange(playerDataInited_, true)) return;
    markStart();
    showNicks();
}

void Intake::onlineListener(const Envelope& envelope) {
    if (seated_ && envelope.originSeat == number(match_.seating.myGlobalID())) return;
    if (envelope.action == MessageID::chatmessage) return chatted.emit(envelope.value);
    if (!envelope.isFromServer() || link.isOver()) return;
    expectServer();

    const bool isSnapshot = envelope.action == SyncInfo::id;
    if (isSnapshot ? envelope.forUser != game_.player.userID : request_.isPending() || !seated_) return;

    const std::optional<TableMessage> message = readTableMessage(envelope);
    if (!message) {
        if (!request_.isPending()) syncGame();
    } else if (const auto* info = std::get_if<SyncInfo>(&*message)) {
        takeSnapshot(info->snapshot);
    } else {
        handleShared(*message, envelope);
        std::visit([this](const auto& each) { handle(each); }, *message);
    }
}

void Intake::takeSnapshot(const TableSnapshot& snapshot) {
    firstDataTimer_.reset();
    if (!isNews(snapshot)) return;
    if (!sitDown(snapshot)) return;

    deckWaiting_ = clockWasStale_ = false;
    initPlayerData();
    if (reconnectedByHand_) showNicks();
    restore(snapshot);
}

/// A server may remind a slow player with a snapshot. One that tells nothing new must not pull the cards from the hand.
bool Intake::isNews(const TableSnapshot& snapshot) const {
    TableSnapshot own = ownSnapshot().table;
    own.playerTimers = snapshot.playerTimers;
    return request_.isPending() || own != snapshot;
}

void Intake::expectServer() {
    game_.stage.timers.cancel(serverSilence_);
    serverSilence_ = game_.stage.timers.after(*this, serverSilenceLimit, [this] {
        if (seated_ && !link.isOver() && game_.online.isOnline() && !request_.isPending()) syncGame();
        expectServer();
    });
}

void Intake::handle(const SetVars& vars) {
    // After a void deal both sides know who is dealt first. They differ when one void deal went by unseen, and with
    // it the penalty for the third.
    const bool miscounted =
        match_.state.drawTries > 0 &&
        match_.state.firstPlayerMove != match_.seating.globalToLocalPlayer(vars.whatPlayerIsMakingTurn);
    match_.setVars(vars);
    flow_.presentation.clock.gameTimeLimit = vars.defaultTurnTime;
    adoptTerms(game_.session.onlineSelectedGame, vars.terms);
    initPlayerData();
    if (miscounted) syncGame();
}

void Intake::handle(const GetDeck& deck) {
    deckWaiting_ = match_.getDeck(deck);
    flow_.presentation.view.showTrump(Suit::none);
    if (!deckWaiting_ || !playerDataInited_) syncGame();
}

void Intake::handle(const StartNewGame&) {
    if (!std::exchange(deckWaiting_, false)) return syncGame();
    flow_.deal();
}

void Intake::handle(const TableAction& action) {
    if (!playerDataInited_ || !action.stamp || !match_.allows(action)) return syncGame();
    flow_.take(action);
}

void Intake::handle(const YourTurnID& turn) {
    const bool sameRound = turn.stamp.rID == match_.state.round;
    if (sameRound && turn.stamp.tID < match_.turnID) {
        // One such message may have crossed the user's own action. Two mean that the action was lost.
        if (std::exchange(clockWasStale_, !clockWasStale_)) syncGame();
        return;
    }
    clockWasStale_ = false;

    const Seat seat = match_.seating.globalToLocalPlayer(turn.wPIMT);
    const bool missedSomething =
        sameRound ? turn.stamp.tID > match_.turnID || missedDeal(seat) : turn.stamp.rID > match_.state.round;
    TurnClock& clock = flow_.presentation.clock;
    clock.playerTimers[seat] = turn.tL;
    clock.playerTimersLimits[seat] = turn.tLL;
    // A server may time an exchange on another seat's clock, but only the one who is asked can answer.
    const bool answerAwaited = match_.lastTrump.has_value();
    if (seat != match_.state.whatPlayerIsMakingTurn && !answerAwaited) flow_.proceedToNextPlayer(seat);
    if (missedSomething) syncGame();
}

/// A re-deal changes neither the round nor the count of actions, so only the seat to move gives a lost one away.
bool Intake::missedDeal(Seat seatToMove) const {
    const bool turnHasMoved = seatToMove != match_.state.whatPlayerIsMakingTurn;
    return deckWaiting_ || (match_.gameStatus == GameStatus::waiting_for_deck && turnHasMoved);
}

void Intake::handle(const Sync&) {
    game_.online.publish(SyncInfo::id, toJson(ownSnapshot()));
}

void Intake::handle(const GameEnded& end) {
    match_.setMatchPoints(end.matchPoints);
    ended.emit(rules::endPlayedOut(matchWinner(match_.state, match_.options).value_or(Team::one)));
}

void Intake::send(const TableAction& action) {
    link.publish(action);
    if (!flow_.showsResults()) return;
    // The results hold the queue, so no clock message could tell that a deal's last card was lost. Its echo has to.
    game_.stage.timers.after(*this, MatchFlow::resultsWait, [this, stamp = action.stamp] {
        // A snapshot already asked for answers this too; asking again would only use up its attempts.
        if (flow_.showsResults() && !request_.isPending() && !isEchoWaiting(*stamp)) syncGame();
    });
}

bool Intake::isEchoWaiting(Stamp stamp) const {
    return std::ranges::any_of(queue_.waiting(), [stamp](const Envelope& envelope) {
        const auto message = envelope.isFromServer() ? readTableMessage(envelope) : std::nullopt;
        const auto* action = message ? std::get_if<TableAction>(&*message) : nullptr;
        return action && action->stamp == stamp;
    });
}

void Intake::sendSync() {
    flow_.interrupt();
    queue_.clear();
    link.publish(Sync{game_.player.userID});
}

}  // namespace brambek::table
