#include "screens/table/online/intake.h"

#include <algorithm>

#include "base/error_log_vars.h"
#include "screens/table/online/selected_options.h"
#include "services/appmetrica.h"
#include "services/lobby_api.h"
#include "services/online_table_params.h"
#include "shell/session.h"

namespace brambek::table {
namespace {

constexpr int syncAttempts = 10;
constexpr int startDataWait = 8000;
constexpr int playersWait = 20'100;
constexpr int restoreWait = 5000;

}  // namespace

using namespace protocol;

Intake::Intake(MatchFlow& flow, const OnlineTableParams& entry)
    : link(flow.presentation.view.game, entry.restoreMe ? entry.channel : entry.gameID,
           [this](const Envelope& envelope) { queue_.push(envelope); }),
      game_(flow.presentation.view.game),
      flow_(flow),
      match_(flow.match),
      queue_(
          game_.stage.timers, [this] { return flow_.isCardsDrawing(); },
          [this](const Envelope& envelope) { onlineListener(envelope); }),
      request_(
          flow.presentation.view.dialogLayer, syncAttempts, [this] { sendSync(); },
          [this] { link.abandon("game_does_not_exist"); }) {
    flow_.acted.connect(*this, [this](const TableAction& action) { send(action); });
    link.interrupted.connect(*this, [this] { onInterrupted(); });
    link.regained.connect(*this, [this] { syncGame(); });
    link.ending.connect(*this, [this] {
        request_.syncGameSuccess();
        playersWaitingTimer_.reset();
        firstDataTimer_.reset();
        flow_.stopTimer();
        flow_.interrupt();
    });
    entry.restoreMe ? rejoin() : enter(entry.playersList);
}

void Intake::enter(const std::vector<PlayerEntry>& players) {
    game_.errorLogVars.set("playersList", toJson(players));
    std::copy_n(players.begin(), std::min<std::size_t>(players.size(), playersPerTable),
                match_.terms.playersList.begin());
    if (const GlobalSeat seat = match_.terms.seatOf(game_.player.userID); seat != GlobalSeat::none) {
        seated_ = true;
        match_.sitAt(seat);
        flow_.presentation.panels.showNicks(players, match_.seating);
    }

    Timers& timers = game_.stage.timers;
    timers.after(firstDataTimer_, startDataWait, [this] {
        if (!playerDataInited_ && !request_.isPending()) syncGame();
    });
    timers.after(playersWaitingTimer_, playersWait, [this] {
        link.publish(GameFailedToStart{});
        link.failToStart();
    });
}

void Intake::rejoin() {
    game_.stage.timers.after(firstDataTimer_, restoreWait, [this] { link.abandon("game_does_not_exist"); });
    syncGame();
}

void Intake::markStart() {
    playersWaitingTimer_.reset();
    link.markStart();
    game_.appmetrica.reportGameStart();
}

void Intake::initPlayerData() {
    if (std::exchange(playerDataInited_, true)) return;
    markStart();
    flow_.presentation.panels.showNicks(match_.terms.playersList.values, match_.seating);
}

void Intake::onlineListener(const Envelope& envelope) {
    if (seated_ && envelope.originSeat == number(match_.seating.myGlobalID())) return;
    if (envelope.action == MessageID::chatmessage) return chatted.emit(envelope.value);
    if (!envelope.isFromServer() || link.isOver()) return;

    const bool isSnapshot = envelope.action == SyncInfo::id;
    if (isSnapshot ? envelope.forUser != game_.player.userID : request_.isPending() || !seated_) return;

    const std::optional<TableMessage> message = readTableMessage(envelope);
    if (!message) {
        if (!request_.isPending()) syncGame();
    } else if (const auto* info = std::get_if<SyncInfo>(&*message)) {
        takeSnapshot(info->snapshot);
    } else if (const auto* claim = std::get_if<MyGlobalIDIs>(&*message)) {
        std::ranges::replace(globalIDsList_, envelope.ownerID, std::string());
        globalIDsList_[claim->seat] = envelope.ownerID;
    } else if (envelope.action == MessageID::take_me_in) {
        link.turnAway(envelope);
    } else {
        std::visit([this](const auto& each) { handle(each); }, *message);
    }
}

void Intake::takeSnapshot(const TableSnapshot& snapshot) {
    firstDataTimer_.reset();
    if (!isNews(snapshot)) return;
    if (const GlobalSeat seat = snapshot.terms.seatOf(game_.player.userID); seat != GlobalSeat::none) {
        seated_ = true;
        match_.sitAt(seat);
    }
    if (!seated_) return link.abandon("game_does_not_exist");

    request_.syncGameSuccess();
    deckWaiting_ = clockWasStale_ = false;
    match_.terms.playersList = snapshot.terms.playersList;
    initPlayerData();
    flow_.restore(snapshot);
    adoptSnapshot(game_.session.onlineSelectedGame, snapshot);
    optionsChanged.emit();
}

/// A server may remind a slow player with a snapshot. One that tells nothing new must not pull the cards from the hand.
bool Intake::isNews(const TableSnapshot& snapshot) const {
    TableSnapshot own = flow_.snapshot();
    copySwitches(game_.session.onlineSelectedGame, own);
    own.playerTimers = snapshot.playerTimers;
    return request_.isPending() || own != snapshot;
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
    if (seat != match_.state.whatPlayerIsMakingTurn) flow_.proceedToNextPlayer(seat);
    if (missedSomething) syncGame();
}

/// A re-deal changes neither the round nor the count of actions, so only the seat to move gives a lost one away.
bool Intake::missedDeal(Seat seatToMove) const {
    const bool turnHasMoved = seatToMove != match_.state.whatPlayerIsMakingTurn;
    return deckWaiting_ || (match_.gameStatus == GameStatus::waiting_for_deck && turnHasMoved);
}

void Intake::handle(const MyTime& time) {
    flow_.proceedToNextPlayer(match_.seating.globalToLocalPlayer(time.gID));
}

void Intake::handle(const Sync&) {
    PeerSnapshot answer{flow_.snapshot(), match_.seating.myGlobalID(), link.gameStarted()};
    copySwitches(game_.session.onlineSelectedGame, answer.table);
    game_.online.publish(SyncInfo::id, toJson(answer));
}

void Intake::handle(const ConfirmReady& poll) {
    if (poll.p == match_.seating.myGlobalID()) link.publish(IAmReady{poll.p});
}

void Intake::handle(const GameStarted&) {
    markStart();
}

void Intake::handle(const GameFailedToStart&) {
    link.failToStart();
    destroyOnlineGame(game_, link.battleID);
}

void Intake::handle(const GameEnded& end) {
    match_.setMatchPoints(end.matchPoints);
    ended.emit(rules::endPlayedOut(matchWinner(match_.state, match_.options).value_or(Team::one)));
}

void Intake::handle(const IAmExited& exit) {
    ended.emit(match_.endByLeaver(exit.uID, rules::EndStatus::left));
}

void Intake::handle(const Timeout& timeout) {
    ended.emit(match_.endByLeaver(timeout.uID, rules::EndStatus::timedOut));
}

void Intake::send(const TableAction& action) {
    link.publish(action);
    if (!flow_.showsResults()) return;
    // The results hold the queue, so no clock message could tell that a deal's last card was lost. Its echo has to.
    game_.stage.timers.after(*this, MatchFlow::resultsWait, [this, stamp = action.stamp] {
        if (flow_.showsResults() && !isEchoWaiting(*stamp)) syncGame();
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

void Intake::onInterrupted() {
    flow_.presentation.view.input.returnHeldCard();
    if (flow_.isUsersTurn()) return;
    flow_.stopTimer();
    request_.pause();
}

}  // namespace brambek::table
