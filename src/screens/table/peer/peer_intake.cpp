/*
 * Plays a match without a dealer on a server: the player on the first global seat is host,
 * shuffles for all, and each client applies the others' moves to its own copy of the match. The
 * user's moves go out through `send`, and incoming messages pass `bufferHandler` to the take
 * methods. Round and turn stamps reveal a client that has fallen behind. It then asks for a
 * snapshot, and game messages are dropped until that request ends. Starting, dealing and returning
 * to a match share `roundID_`, which must advance alike at all players.
 */
#include "screens/table/peer/peer_intake.h"

#include <algorithm>

#include "rules/shuffle.h"
#include "screens/table/view/windows.h"
#include "services/lobby_api.h"
#include "services/online_table_params.h"
#include "shell/settings.h"

namespace brambek::table {
namespace {

constexpr int pollTime = 300;
constexpr int waitingTime = 10'000;
constexpr int heartbeatTime = 1000;
constexpr int lastCardWait = 5000;

// A restarted game has no table from the waiting room, so it takes the one that `markStart` saved.
protocol::TableID tableOf(const Game& game, const OnlineTableParams& entry) {
    return entry.restoreMe ? game.settings.getText("active_game_channel") : entry.gameID;
}

/// The score of the deal that the match has just booked, as far as it can still be told: the eggs in it are spent.
rules::DealScore lastScore(const protocol::OnlineMatch& match) {
    // Works on a copy, stepped back to the round that was scored, so the match itself stays as
    // booked.
    rules::TableState before = match.state;
    --before.round;
    before.eggs = 0;
    return match.kochergaTeam ? scoreKocherga(before, *match.kochergaTeam, match.options)
                              : scoreDeal(before, match.cards.read(), match.options);
}

}  // namespace

using namespace protocol;

PeerIntake::PeerIntake(MatchFlow& flow, const OnlineTableParams& entry, bool DEBUG_MODE)
    : TableClient(flow, tableOf(flow.presentation.view.game, entry), std::nullopt),
      DEBUG_MODE(DEBUG_MODE),
      restoreMode_(entry.restoreMe) {
    flow.acted.connect(*this, [this](const TableAction& action) { send(action); });
    flow.prompts.exchangeAsked.connect(*this, [this] { link.publish(MyTime{match_.seating.myGlobalID()}); });
    flow.presentation.clock.ticked.connect(*this, [this](Seat seat) { checkClock(seat); });
    flow.decided.connect(*this, [this] { decided_ = true; });
    flow.deckAwaited.connect(*this, [this] {
        flow_.presentation.showTurn();
        if (isHost()) dealForAll();
    });
    // `lost` comes before the link gives the match up, so the exit can still be published. The
    // window is let go here because `abandon` would otherwise remove it.
    link.lost.connect(*this, [this] {
        link.publish(IAmExited{game_.player.userID});
        link.keepReconnectWindow();
    });
    game_.stage.timers.every(*this, heartbeatTime, [this] { beat(); });

    showNicks();
    // A returning player is seated from the snapshot, not from the entry's list of players.
    if (restoreMode_) {
        rejoin();
        return;
    }
    sitDown(entry.playersList);
    entry.host ? awaitPlayers() : awaitStart();
}

// A user without a seat is no host, whatever the seating holds.
bool PeerIntake::isHost() const {
    return seated_ && match_.seating.myGlobalID() == GlobalSeat::one;
}

void PeerIntake::awaitPlayers() {
    game_.stage.timers.every(playersWaitingTimer_, pollTime, [this] { pollPlayers(); });
}

// Runs every 300 ms. The 33rd poll stands at 9900 ms and still asks; the 34th, at 10200, calls the
// start off. Seats that have answered are not asked again, and their answers arrive through
// `handle`.
void PeerIntake::pollPlayers() {
    waitedTime_ += pollTime;
    if (waitedTime_ > waitingTime) return callStartOff();
    for (const GlobalSeat seat : allGlobalSeats) {
        if (!playersReadyList_[seat]) link.publish(ConfirmReady{seat});
    }
    if (std::ranges::all_of(playersReadyList_, std::identity())) startNewGame();
}

void PeerIntake::startNewGame() {
    // Left running, the poll would go on to call off a match that has begun.
    playersWaitingTimer_.reset();
    if (!isHost()) return;
    std::vector<UserID> users;
    for (const PlayerEntry& player : match_.terms.playersList) users.push_back(player.uID);
    setGameStarted(game_, link.battleID, users);
    announceStart();
}

void PeerIntake::announceStart() {
    markStart();
    link.publish(GameStarted{});
    dealForAll();
}

void PeerIntake::startByHand() {
    if (isHost()) return announceStart();
    ++roundID_;
    TableClient::startByHand();
}

// The deck goes out before the order to deal, because the others accept `StartNewGame` once they
// hold a deck.
void PeerIntake::dealForAll(MatchFlow::Shuffle shuffle) {
    randomTheDeck();
    deal(shuffle);
    link.publish(StartNewGame{});
}

void PeerIntake::randomTheDeck() {
    // The play order is closed before the shuffle reads `previousDeckSort` from it.
    playOrder_.closeDeal(match_.options.cardsAmount);
    const GetDeck deck{shuffledDeck(match_.options, match_.state.round, game_.random, playOrder_.previousDeckSort)};
    match_.getDeck(deck);
    link.publish(deck);
}

// Each deal raises `roundID_` by one, for the host and the others alike, so their stamps stay
// comparable. Dropping the last-card timer keeps a wait from the deal before from playing into
// this one.
void PeerIntake::deal(MatchFlow::Shuffle shuffle) {
    ++roundID_;
    deckWaiting_ = false;
    playOrder_.closeDeal(match_.options.cardsAmount);
    lastTurnTimer_.reset();
    request_.syncGameSuccess();
    flow_.deal(shuffle);
}

void PeerIntake::bufferHandler(const Envelope& envelope) {
    if (envelope.action == MessageID::chatmessage) return chatted.emit(envelope.value);
    const bool isSnapshot = envelope.action == PeerSyncInfo::id;
    // With a request pending, a snapshot is the one message let through; with none pending, a
    // snapshot is dropped as unasked. Other messages also need the user to be seated, since their
    // seats are translated from the user's own.
    if (link.isOver() || (isSnapshot ? !request_.isPending() : request_.isPending() || !seated_)) return;

    const std::optional<PeerMessage> message = readPeerMessage(envelope);
    if (!message) {
        // An unreadable message may have changed the match for the others, so it is treated as a
        // missed one.
        if (!request_.isPending()) syncGame();
        return;
    }
    std::visit(
        Overloaded{
            [&](const TableMessage& shared) { handle(shared, envelope); },
            [&](const PeerCard& play) {
                // The card must be the very next turn of this round. At turn 7 a stamp of turn 8
                // fits, while a repeated 7 or a 9 after a gap asks for a snapshot.
                play.stamp == Stamp{match_.turnID + 1, roundID_} ? takeMove(PutCardOnTable{play.cID}) : syncGame();
            },
            [&](const PeerOffer& offer) {
                // The offer names its receiver, who has to be the partner of the last trump's
                // holder.
                const bool toPartner = match_.lastTrump && offer.uID == userAt(partnerOf(match_.lastTrump->holder));
                toPartner ? takeMove(WantMyLastTrump{}) : syncGame();
            },
            [&](const Heartbeat& heartbeat) { takeHeartbeat(heartbeat.stamp); },
            [&](const SendMeTurnID& request) {
                publish(Heartbeat{stamp(), request.gID});
            },
            [&](const PeerVars& vars) { takeVars(vars); },
            [&](const PeerSync&) { answerSync(); },
            [&](const PeerSyncInfo& info) { takeSnapshot(info.snapshot); },
            [&](const Move& move) { takeMove(move); },
        },
        *message);
}

void PeerIntake::handle(const TableMessage& message, const Envelope& envelope) {
    // Anyone may be on the channel, and a stranger's wait for the start runs out while the match is being played.
    if (envelope.action == GameFailedToStart::id && link.gameStarted()) return;
    // The last lambda takes the kinds not named here, as an exact overload is preferred to it.
    std::visit(Overloaded{
                   [&](const IAmReady& answer) { playersReadyList_[answer.p] = true; },
                   [&](const GetDeck& deck) { takeDeck(deck); },
                   [&](const StartNewGame&) { takeDeal(); },
                   [&](const auto&) { handleShared(message, envelope); },
               },
               message);
}

void PeerIntake::takeDeck(const GetDeck& deck) {
    // Heartbeats rest during a deal's results, so only the next deck gives a missed last card, and its score, away.
    const bool betweenDeals =
        match_.gameStatus == GameStatus::waiting_for_deck || match_.gameStatus == GameStatus::waiting_for_players;
    // The deck is handed to the match after the check on its state, so one that comes in the
    // middle of a deal changes nothing and leads to a snapshot instead.
    deckWaiting_ = (betweenDeals || DEBUG_MODE) && match_.getDeck(deck);
    if (!deckWaiting_) return syncGame();
    flow_.presentation.view.showTrump(Suit::none);
}

// The host meets this message with a fresh deck of its own. Another player needs the deck kept by
// `takeDeck`, and without it has missed a message.
void PeerIntake::takeDeal() {
    if (isHost()) {
        randomTheDeck();
    } else if (!deckWaiting_ && !DEBUG_MODE) {
        return syncGame();
    }
    deal();
}

void PeerIntake::takeVars(const PeerVars& vars) {
    // Seats travel as global ones, and each client turns them so that its own user is `Seat::one`.
    match_.state.firstPlayerMove = match_.seating.globalToLocalPlayer(vars.fPM);
    match_.state.whatPlayerIsMakingTurn = match_.seating.globalToLocalPlayer(vars.wPIMTG);
    match_.state.round = vars.rnd;
}

// The move is credited to the seat whose turn it is here. If that is the user's own seat, or the
// rules forbid the move, the two copies of the match differ and a snapshot is needed.
void PeerIntake::takeMove(const Move& move) {
    const Seat seat = match_.state.whatPlayerIsMakingTurn;
    const TableAction action{match_.seating.localToGlobalPlayer(seat), move, {}};
    if (seat == Seat::one || !match_.allows(action)) return syncGame();
    flow_.take(action);
    afterMove(move);
}

void PeerIntake::takeHeartbeat(Stamp sender) {
    // Pairs compare by round first: round 3, turn 0 is ahead of round 2, turn 30. A sender that is
    // level or behind is passed over.
    if (std::pair(sender.rID, sender.tID) > std::pair(roundID_, match_.turnID)) syncGame();
}

// Runs after moves of the user and of the others. A user left with a single card has no choice, so
// it is played after five seconds. Any further move cancels that wait, including the user playing
// the card in time.
void PeerIntake::afterMove(const Move& move) {
    if (const auto* play = std::get_if<PutCardOnTable>(&move)) playOrder_.currentDeckSort.push_back(play->cID);
    lastTurnTimer_.reset();
    const CardSet hand = match_.cards.read().hands[Seat::one];
    if (!flow_.isUsersTurn() || hand.size() != 1) return;
    game_.stage.timers.after(lastTurnTimer_, lastCardWait, [this, hand] { flow_.act(PutCardOnTable{hand.front()}); });
}

void PeerIntake::sendSync() {
    // Moves are refused before asking, so that the user cannot act on a state about to be
    // replaced.
    flow_.refuseMoves();
    publish(PeerSync{});
}

void PeerIntake::answerSync() {
    PeerSnapshot answer = ownSnapshot();
    answer.roundID = roundID_;
    answer.enableRetakes = std::ranges::any_of(match_.terms.retakes, std::identity());
    // While an offer is being decided, the snapshot also names the player to move as the one its
    // status concerns.
    if (answer.table.gameStatus == GameStatus::player_decides_about_offer) {
        answer.table.gameStatusGlobalPlayerID = answer.table.whatPlayerIsMakingTurn;
    }
    publish(PeerSyncInfo{std::move(answer)});
}

void PeerIntake::takeSnapshot(PeerSnapshot snapshot) {
    TableSnapshot& table = snapshot.table;
    if (!snapshot.gameStarted || table.gameStatus == GameStatus::waiting_for_players) {
        // An answer, if not the one hoped for: the table is there.
        firstDataTimer_.reset();
        match_.gameStatus = GameStatus::waiting_for_players;
        return request_.syncGameSuccess();
    }
    // Without a seat the table has already been given up, and nothing more may be restored.
    if (!sitDown(table)) return;
    // A returning game keeps the start time it saved, which `markStart` would overwrite.
    if (!link.gameStarted()) restoreMode_ ? link.adoptStart() : markStart();

    // A snapshot that carries no round leaves the own count standing.
    roundID_ = snapshot.roundID.value_or(roundID_);
    deckWaiting_ = decided_ = false;
    lastTurnTimer_.reset();
    if (!DEBUG_MODE) showNicks();

    // To the match, a deal whose results are being shown is over and booked.
    const bool showedResults = table.gameStatus == GameStatus::results;
    // The status is changed before `restore` reads it; `showedResults` keeps what it was.
    if (showedResults) table.gameStatus = GameStatus::waiting_for_deck;
    restore(table);
    // This calls the flow directly, because `deal` would raise the round just taken from the
    // snapshot.
    if (table.gameStatus == GameStatus::draw) flow_.deal(MatchFlow::Shuffle::silent);
    if (table.gameStatus == GameStatus::waiting_for_deck) resumeBetweenDeals(showedResults);
}

void PeerIntake::resumeBetweenDeals(bool showedResults) {
    // The penalty for a third void deal may take a team to the target, but only a deal that is played ends the match.
    const rules::Deal deal = match_.cards.read();
    // Cards taken or on the table show that the last deal was played.
    const bool wasPlayed = showedResults || !(deal.allTaken() | deal.onTable()).empty();
    const bool isOver = wasPlayed && matchWinner(match_.state, match_.options);
    // A host who returns during the results shows them again instead of dealing at once. A match
    // that is over shows them to anyone. Otherwise the host deals, and the others get a window
    // while they wait for the deck.
    if (isOver || (isHost() && showedResults)) return flow_.showWinResults(lastScore(match_));
    if (isHost()) return dealForAll(MatchFlow::Shuffle::silent);
    flow_.presentation.view.popupLayer.add<TableWindow>(game_, 0);
}

void PeerIntake::onInterrupted() {
    // The others are about to leave the channel, and nobody would be left to show these results again.
    if (!decided_) TableClient::onInterrupted();
}

void PeerIntake::publish(const PeerMessage& message) {
    Envelope envelope = toPeerEnvelope(message);
    game_.online.publish(envelope.action, std::move(envelope.value));
}

void PeerIntake::send(const TableAction& action) {
    // A card is sent with the stamp that the receivers expect to be one turn ahead of theirs. The
    // offer names the user opposite, at `Seat::three`, whom they check against the holder's
    // partner.
    publish(std::visit(Overloaded{
                           [&](PutCardOnTable play) -> PeerMessage {
                               return PeerCard{play.cID, stamp()};
                           },
                           [&](WantMyLastTrump) -> PeerMessage { return PeerOffer{userAt(Seat::three)}; },
                           [](auto move) -> PeerMessage { return move; },
                       },
                       action.move));
    afterMove(action.move);
}

void PeerIntake::beat() {
    // While a snapshot is awaited the own stamp may be out of date, so it is not announced.
    if (!link.gameStarted() || link.isOver() || request_.isPending() || flow_.showsResults()) return;
    publish(Heartbeat{stamp()});
}

void PeerIntake::checkClock(Seat seat) {
    // The clock ticks after taking its second off, and 0 is still in time. A turn of 60 seconds
    // thus ends at the 61st tick, with -1 left.
    if (flow_.presentation.clock.playerTimers[seat] >= 0) return;
    const UserID user = userAt(seat);
    link.publish(Timeout{user});
    ended.emit(match_.endByLeaver(user, rules::EndStatus::timedOut));
}

// `playersList` is in order of global seats, so the local seat is translated first.
UserID PeerIntake::userAt(Seat seat) const {
    return match_.terms.playersList[match_.seating.localToGlobalPlayer(seat)].uID;
}

}  // namespace brambek::table
