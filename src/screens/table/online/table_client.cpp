/*
 * Keeps the user's place at an online table: finds the seat, waits for the start, asks for
 * snapshots when data may have been missed, and reacts to part of the table's messages. The link
 * carries the messages, the flow changes and shows the match, and the request repeats the call for
 * a snapshot. Two timers limit the waiting: playersWaitingTimer_ calls off a start that does not
 * come, and firstDataTimer_ abandons a table that sends no snapshot after a rejoin.
 */
#include "screens/table/online/table_client.h"

#include <algorithm>

#include "base/error_log_vars.h"
#include "base/log.h"
#include "screens/table/online/selected_options.h"
#include "services/lobby_api.h"
#include "shell/session.h"

namespace brambek::table {
namespace {

constexpr int waitingTimeForPlayers = 20'100;
constexpr int restoreWait = 5000;
constexpr int manualReconnectDelay = 1000;

}  // namespace

using namespace protocol;

TableClient::TableClient(MatchFlow& flow, TableID battleID, std::optional<int> syncAttempts)
    : link(flow.presentation.view.game, std::move(battleID),
           [this](const Envelope& envelope) { bufferHandler(envelope); }),
      game_(flow.presentation.view.game),
      flow_(flow),
      match_(flow.match),
      request_(
          flow.presentation.view.dialogLayer, syncAttempts, [this] { sendSync(); },
          [this] { link.abandon("game_does_not_exist"); }) {
    link.interrupted.connect(*this, [this] { onInterrupted(); });
    link.regained.connect(*this, [this] { syncGame(); });
    // Nothing may fire for a table that is being left, so the repeated requests, both timers and
    // the running steps of the flow all stop here.
    link.ending.connect(*this, [this] {
        request_.syncGameSuccess();
        playersWaitingTimer_.reset();
        firstDataTimer_.reset();
        flow_.stopTimer();
        flow_.interrupt();
    });
}

void TableClient::sitDown(const std::vector<PlayerEntry>& players) {
    game_.errorLogVars.set("playersList", toJson(players));
    // At most playersPerTable entries are copied: a longer list is cut off, and a shorter one
    // leaves the remaining seats as they were.
    std::copy_n(players.begin(), std::min<std::size_t>(players.size(), playersPerTable),
                match_.terms.playersList.begin());
    takeOwnSeat(match_.terms);
    if (seated_) flow_.presentation.panels.showNicks(players, match_.seating);
}

bool TableClient::sitDown(const TableSnapshot& snapshot) {
    firstDataTimer_.reset();
    takeOwnSeat(snapshot.terms);
    // takeOwnSeat leaves seated_ alone when the user is not in the terms. Someone who already has
    // a seat therefore passes, and only a user who never had one is sent away.
    if (!seated_) {
        link.abandon("game_does_not_exist");
        return false;
    }
    request_.syncGameSuccess();
    match_.terms.playersList = snapshot.terms.playersList;
    return true;
}

void TableClient::takeOwnSeat(const TableTerms& terms) {
    const GlobalSeat seat = terms.seatOf(game_.player.userID);
    if (seat == GlobalSeat::none) return;
    seated_ = true;
    match_.sitAt(seat);
}

void TableClient::showNicks() {
    const std::span<const PlayerEntry> players = match_.terms.playersList.values;
    // Without a seat the seating is not the user's, so an empty list is passed on and the panels
    // show the placeholder nick.
    flow_.presentation.panels.showNicks(players.first(seated_ ? players.size() : 0), match_.seating);
}

void TableClient::awaitStart() {
    game_.stage.timers.after(playersWaitingTimer_, waitingTimeForPlayers, [this] { callStartOff(); });
}

void TableClient::callStartOff() {
    // The other clients react to this message in handleShared by failing the start as well, so one
    // client whose wait runs out calls the match off for them too.
    link.publish(GameFailedToStart{});
    link.failToStart();
}

void TableClient::markStart() {
    playersWaitingTimer_.reset();
    link.markStart();
}

void TableClient::rejoin() {
    // The 5000 ms are longer than the 3000 ms between two requests, so an unanswered request can
    // be repeated once before the table is abandoned. A snapshot stops this timer in sitDown.
    game_.stage.timers.after(firstDataTimer_, restoreWait, [this] { link.abandon("game_does_not_exist"); });
    syncGame();
}

void TableClient::onInterrupted() {
    flow_.presentation.view.input.returnHeldCard();
    // On the user's own turn the clock and the requests go on through the break. On another seat's
    // turn both stop, and the table is synchronised again once the link is regained.
    if (flow_.isUsersTurn()) return;
    flow_.stopTimer();
    request_.pause();
}

void TableClient::restore(const TableSnapshot& snapshot) {
    flow_.restore(snapshot);
    // The session must hold the new options before the signal goes out, because the scene reads
    // them from there to decide what to remove.
    adoptSnapshot(game_.session.onlineSelectedGame, snapshot);
    optionsChanged.emit();
}

PeerSnapshot TableClient::ownSnapshot() const {
    PeerSnapshot own{flow_.snapshot(), match_.seating.myGlobalID(), link.gameStarted()};
    copySwitches(game_.session.onlineSelectedGame, own.table);
    return own;
}

void TableClient::handleShared(const TableMessage& message, const Envelope& envelope) {
    if (envelope.action == MessageID::take_me_in) return link.turnAway(envelope);
    // Messages without a branch of their own end in the last one and are ignored, so a new kind
    // compiles here without being handled.
    std::visit(Overloaded{
                   [&](const MyGlobalIDIs& claim) { claimSeat(claim.seat, envelope.ownerID); },
                   [&](const MyTime& time) { flow_.proceedToNextPlayer(match_.seating.globalToLocalPlayer(time.gID)); },
                   [&](const ConfirmReady& poll) {
                       if (poll.p == match_.seating.myGlobalID()) link.publish(IAmReady{poll.p});
                   },
                   [&](const GameStarted&) { markStart(); },
                   [&](const GameFailedToStart&) {
                       link.failToStart();
                       destroyOnlineGame(game_, link.battleID);
                   },
                   [&](const IAmExited& exit) { ended.emit(match_.endByLeaver(exit.uID, rules::EndStatus::left)); },
                   [&](const Timeout& late) { ended.emit(match_.endByLeaver(late.uID, rules::EndStatus::timedOut)); },
                   [](const auto&) {},
               },
               message);
}

void TableClient::claimSeat(GlobalSeat seat, const std::string& ownerID) {
    // An owner holds one seat at most. If it moves from seat one to seat three, its entry at one
    // becomes empty before three gets its ID.
    std::ranges::replace(globalIDsList_, ownerID, std::string());
    globalIDsList_[seat] = ownerID;
}

void TableClient::startByHand() {
    flow_.setNewGameVars();
    link.publish(StartNewGame{});
}

void TableClient::sitAmongDummies(GlobalSeat seat) {
    link.join();
    // The user takes the number of the chosen seat as ID, and each entry in the list gets its own
    // seat's number. For seat 3 both are 3, so takeOwnSeat finds the user by the ordinary search.
    game_.player.userID = number(seat);
    for (const GlobalSeat each : allGlobalSeats) match_.terms.playersList[each] = {.uID = number(each)};
    link.publish(MyGlobalIDIs{seat});
    takeOwnSeat(match_.terms);
    claimSeat(seat, game_.online.ownerID);
}

void TableClient::reconnectByHand() {
    game_.online.closeConnection();
    logInfo("CONNECTION CLOSED");
    reconnectedByHand_ = true;
    // The same timer serves this delay and then, in rejoin, the wait for data. The reset keeps an
    // older wait from abandoning the table in between.
    firstDataTimer_.reset();
    game_.stage.timers.after(firstDataTimer_, manualReconnectDelay, [this] {
        link.join();
        rejoin();
    });
}

}  // namespace brambek::table
