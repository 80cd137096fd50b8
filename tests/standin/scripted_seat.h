/*
 * Joins a table's channel through the core's relay and keeps its own OnlineMatch in step with what
 * the server sends. listen takes the waiting bytes, cuts them into frames and passes them to
 * handle, which updates the match or answers. A test can ask mustAct, pick with anyMove and play
 * with act, which changes the match before it sends. When the match and the server disagree, sync
 * asks for a snapshot and restore takes it over.
 */
#pragma once
/// A player at an online table without a screen: it follows the channel as a game does, and acts when told to.

#include "protocol/online_match.h"
#include "rules/trick.h"
#include "standin/core.h"

#include <gtest/gtest.h>

namespace brambek::standin {

class ScriptedSeat {
public:
    /// Without `seat` it rejoins: it knows nothing of the table until a snapshot comes.
    ScriptedSeat(Core& core, const TableID& table, UserID user, const rules::Options& rules, protocol::GlobalSeat seat)
        : match(rules),
          core_(core),
          user_(user),
          ownerID_(std::to_string(core.random.next())),
          connection_(core.relay.open()),
          seated_(seat != protocol::GlobalSeat::none) {
        // The subscription goes first, because the answer to sync comes over this channel.
        core_.relay.receive(connection_, protocol::subscribeText(protocol::tableChannel(table)));
        seated_ ? match.sitAt(seat) : sync();
    }
    ~ScriptedSeat() { core_.relay.close(connection_); }

    void send(protocol::Envelope envelope) {
        envelope.ownerID = ownerID_;
        core_.relay.receive(connection_, protocol::frameOf(encodeEnvelope(envelope, core_.settings.relayDigit)));
    }
    void send(const protocol::TableMessage& message) { send(toEnvelope(message)); }

    void sync() {
        ++syncs;
        send(protocol::Sync{user_});
    }

    /// Handles all that has come, and the answers to that.
    void listen() {
        // Handling a frame can send, and the answer may be waiting at once, so it takes output
        // until none is left.
        for (std::string bytes; !(bytes = core_.relay.takeOutput(connection_)).empty();) {
            protocol::FrameCutter cutter;
            cutter.append(bytes);
            while (const auto json = cutter.next())
                handle(protocol::decodeEnvelope(*json, core_.settings.relayDigit).value());
        }
    }
    void loseMessages() { core_.relay.takeOutput(connection_); }

    bool mustAct() const {
        using enum protocol::GameStatus;
        // The match counts seats from its own player, who is thus Seat::one whatever the global
        // seat.
        return !end && match.state.whatPlayerIsMakingTurn == rules::Seat::one && match.gameStatus != waiting_for_deck &&
               match.gameStatus != waiting_for_players;
    }

    /// Some move that the rules allow.
    protocol::Move anyMove(Random& random) const {
        using namespace protocol;
        const rules::CardSet hand = match.cards.read().hands[rules::Seat::one];
        if (match.gameStatus == GameStatus::set_suite) return SetTrump{random.pick(rules::plainSuits)};
        if (match.gameStatus == GameStatus::turns)
            return PutCardOnTable{pick(legalCards(match.state, hand, rules::Seat::one), random)};
        // One time in five it declines; otherwise it asks for its last trump or exchanges a random
        // card, as the status demands.
        if (random.chance(0.2)) return PlayerWontExchange{};
        if (match.gameStatus == GameStatus::ask_player_to_exchange) return WantMyLastTrump{};
        return match.exchangeFor(pick(hand, random));
    }

    // With lost set, the match moves on but the server hears nothing.
    void act(const protocol::Move& move, bool lost = false) {
        const protocol::TableAction action = match.actionOf(move);
        ASSERT_TRUE(match.allows(action));
        match.apply(action);
        if (!lost) send(action);
    }

    protocol::OnlineMatch match;
    std::optional<protocol::TableMessage> end;
    /// The ids of the server's messages.
    std::vector<protocol::MessageID> heard;
    // The last turn message, kept even if it was out of date.
    protocol::YourTurnID clock{};
    int syncs = 0;
    int snapshots = 0;
    int penalties = 0;

private:
    static rules::Card pick(rules::CardSet cards, Random& random) {
        const rules::CardList list = cards.list();
        return random.pick(list);
    }

    void handle(const protocol::Envelope& envelope) {
        using namespace protocol;
        // A message without forUser is meant for the whole table.
        if (!envelope.isFromServer() || envelope.forUser.value_or(user_) != user_) return;
        // Noted before the next test, so it holds skipped messages too.
        heard.push_back(envelope.action);
        // When seated, it skips what the server sends for its own seat, as act has already applied
        // those moves. Before that, just a snapshot is of use.
        if (seated_ ? envelope.originSeat == number(match.seating.myGlobalID()) : envelope.action != SyncInfo::id)
            return;
        const TableMessage message = readTableMessage(envelope).value();
        std::visit(Overloaded{
                       [&](const ConfirmReady& poll) {
                           if (poll.p == match.seating.myGlobalID()) send(IAmReady{poll.p});
                       },
                       [&](const SetVars& vars) { match.setVars(vars); },
                       [&](const GetDeck& deck) { match.getDeck(deck); },
                       [&](const StartNewGame&) { deal(); },
                       [&](const TableAction& action) { match.allows(action) ? void(match.apply(action)) : sync(); },
                       [&](const YourTurnID& turn) { check(turn); },
                       [&](const SyncInfo& info) { restore(info.snapshot); },
                       [&](const GameStarted&) {},
                       [&](const auto&) { end = message; },
                   },
                   message);
    }

    void deal() {
        match.startNewGame();
        dealAll(match.state, match.cards, match.options, match.state.firstPlayerMove);
        const auto voidDeal = match.settleDeal();
        // Adds one if the deal is void and its retake carries a penalty.
        penalties += voidDeal && voidDeal->retake.penalty;
    }

    void check(const protocol::YourTurnID& turn) {
        clock = turn;
        // With the match in round 3, a turn of round 2 is merely late and is ignored, while one of
        // round 4 leads to a sync.
        if (turn.stamp.rID < match.state.round) return;
        const bool sameSeat = match.seating.globalToLocalPlayer(turn.wPIMT) == match.state.whatPlayerIsMakingTurn;
        if (turn.stamp != protocol::Stamp{match.turnID, match.state.round} || !sameSeat) sync();
    }

    void restore(const protocol::TableSnapshot& snapshot) {
        ++snapshots;
        seated_ = true;
        // The seat comes from the snapshot, since a rejoining player does not know it.
        match.sitAt(snapshot.terms.seatOf(user_));
        match.restore(snapshot);
    }

    // Must outlive the seat, whose destructor closes the connection through it.
    Core& core_;
    const UserID user_;
    const std::string ownerID_;
    const Relay::ConnectionID connection_;
    bool seated_;
};

}  // namespace brambek::standin
