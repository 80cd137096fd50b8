#pragma once
/// One visit's hold on a table channel: joining it, losing and regaining it, and the ways of leaving it.

#include "base/signal.h"
#include "protocol/table_messages.h"
#include "services/online.h"

namespace brambek {
class Node;
struct Game;
enum class SystemEvent;
}  // namespace brambek

namespace brambek::table {

class TableLink : public Owner {
public:
    /// A game that was in the background for longer than this does not return to its table.
    static constexpr int longestSuspendSeconds = 600;

    /// Takes the waiting room's subscription over, or makes one of its own.
    TableLink(Game& game, protocol::TableID battleID, Online::Listener listener);

    const protocol::TableID battleID;

    /// Subscribes to the channel anew.
    void join();
    void publish(const protocol::TableMessage& message);
    /// Answers a request for a seat.
    void turnAway(const protocol::Envelope& request);

    /// From now on a restarted game looks for this table.
    void markStart();
    /// For a game that returns to a match whose start it has marked before.
    void adoptStart() { gameStarted_ = true; }
    bool gameStarted() const { return gameStarted_; }

    /// The match is decided, so a suspend need no longer be told to anyone or recovered from.
    void ignoreSystemEvents() { systemEvents_.reset(); }
    /// The match is over, and the channel is left for good.
    void finish();
    /// Gives the match up, and leaves for the menu behind the text `key`.
    void abandon(std::string_view key);
    /// The match never began: leaves for the menu.
    void failToStart();
    /// After any of those three.
    bool isOver() const { return over_; }

    /// A reconnect window that is up stays under whatever comes next.
    void keepReconnectWindow() { reconnectWindow_ = {}; }

    /// With each failed attempt to reconnect.
    Signal<> interrupted;
    /// The link is back after a break or a suspend, and messages have been missed.
    Signal<> regained;
    /// The link has been down for too long, and the match is about to be given up.
    Signal<> lost;
    /// Just before `isOver` becomes true, while the channel can still be published on.
    Signal<> ending;

private:
    void connectController();
    void onSystemEvent(SystemEvent event);
    void resume();
    void end();
    void markEnd();
    void showExitPopup(std::string_view key);

    Game& game_;
    Online::Listener listener_;
    bool gameStarted_ = false;
    bool over_ = false;
    std::int64_t timeBeforeSuspension_;
    Handle<Node> reconnectWindow_;
    Handle<Node> exitPopup_;
    Scope systemEvents_;
};

}  // namespace brambek::table
