/*
 * Holds a table's channel and turns what happens to the connection and the application into
 * signals. The constructor listens for reconnect and system events before it takes over or opens
 * the subscription. A break or a suspend leads to `regained` when the link returns in time, and to
 * `abandon` when it does not. The ways of leaving run `end` before they close the connection, so
 * that `ending` can still be answered with a message, and `over_` then holds `regained` back.
 */
#include "screens/table/online/table_link.h"

#include "base/error_log_vars.h"
#include "base/numbers.h"
#include "engine/stage.h"
#include "platform/clock.h"
#include "protocol/frames.h"
#include "screens/table/online/connection_windows.h"
#include "shell/crash_breadcrumbs.h"
#include "shell/event_dispatcher.h"
#include "shell/settings.h"
#include "toolkit/game.h"

namespace brambek::table {

TableLink::TableLink(Game& game, protocol::TableID id, Online::Listener listener)
    : battleID(std::move(id)),
      game_(game),
      listener_(std::move(listener)),
      timeBeforeSuspension_(game.platform.clock.unixSeconds()) {
    game.errorLogVars.set("battleID", battleID);
    connectController();
    game.stage.systemEvent.connect(systemEvents_, [this](SystemEvent event) { onSystemEvent(event); });

    // The player may already be subscribed to this channel. Then the listener is exchanged and the
    // connection itself is left alone.
    if (game.online.currentChannel() == protocol::tableChannel(battleID)) {
        game.online.changeOnlineListener(*this, listener_);
    } else {
        join();
    }
}

void TableLink::join() {
    if (game_.online.initHub()) game_.online.connectToTheChannel(protocol::tableChannel(battleID), *this, listener_);
}

void TableLink::publish(const protocol::TableMessage& message) {
    protocol::Envelope envelope = toEnvelope(message);
    game_.online.publish(envelope.action, std::move(envelope.value));
}

void TableLink::turnAway(const protocol::Envelope& request) {
    game_.online.publish(protocol::MessageID::you_are_not_wanted_here,
                         Json::object({{"uID", request.value["uID"]}, {"dID", request.ownerID}}));
}

// The settings are written in one transaction, so that the channel and its start time belong
// together.
void TableLink::markStart() {
    gameStarted_ = true;
    game_.settings.transaction([this] {
        game_.settings.setSetting("active_game_channel", battleID);
        game_.settings.setSetting("game_start_time", game_.platform.clock.unixSeconds());
        game_.settings.setSetting("session_game_played", 1);
    });
}

void TableLink::markEnd() {
    game_.settings.setSetting("active_game_channel", "no");
}

void TableLink::finish() {
    end();
    game_.online.closeConnection(true);
    markEnd();
}

void TableLink::abandon(std::string_view key) {
    end();
    game_.online.closeConnection();
    markEnd();
    showExitPopup(key);
}

// Unlike `abandon`, this leaves "active_game_channel" as it is, since that setting is written by
// `markStart`.
void TableLink::failToStart() {
    end();
    game_.online.closeConnection();
    showExitPopup("one_of_the_players_left_the_game");
}

// `over_` is set after the signal, so its handlers still find the link open. A later call emits
// nothing.
void TableLink::end() {
    if (!over_) ending.emit();
    over_ = true;
    safeRemove(reconnectWindow_);
}

// The first popup stays: a second reason for leaving does not replace its text.
void TableLink::showExitPopup(std::string_view key) {
    ignoreSystemEvents();
    if (!exitPopup_) exitPopup_ = customPopupWithExit(game_, key);
}

void TableLink::connectController() {
    EventDispatcher& bus = game_.eventDispatcher;
    // This comes with each attempt, so the window is made once while the signal is repeated.
    bus.on<TryingToReconnect>(*this, [this] {
        if (!reconnectWindow_) reconnectWindow_ = showReconnectWindow(game_);
        interrupted.emit();
    });
    bus.on<UserReconnected>(*this, [this] {
        safeRemove(reconnectWindow_);
        if (!over_) regained.emit();
    });
    bus.on<UserDisconnected>(*this, [this] {
        // The handlers go first, because `abandon` closes the connection and removes the reconnect
        // window unless they have let go of it.
        lost.emit();
        abandon("too_long_in_offline");
    });
}

void TableLink::onSystemEvent(SystemEvent event) {
    // The names are looked up by the event's number, so they must stand in the order of
    // `SystemEvent`.
    constexpr std::array names{"applicationSuspend", "applicationResume", "memoryWarning", "applicationExit"};
    game_.bugsnag.leaveBreadcrumb(std::string("gameNetwork onSystemEvent: ") + names.at(static_cast<int>(event)));
    if (event == SystemEvent::resume) return resume();
    if (event != SystemEvent::suspend) return;
    timeBeforeSuspension_ = game_.platform.clock.unixSeconds();
    // The others can be told of the suspend while the connection is open, so this comes before
    // closing it.
    publish(protocol::Suspended{});
    game_.online.closeConnection();
}

void TableLink::resume() {
    const std::int64_t passedTime = game_.platform.clock.unixSeconds() - timeBeforeSuspension_;
    game_.bugsnag.leaveBreadcrumb("gameNetwork passedTime: " + toText(passedTime));
    // Exactly 600 seconds still return to the table; 601 give it up.
    if (passedTime > longestSuspendSeconds) return abandon("too_long_in_suspend");
    if (over_) return;
    // A window from before the suspend would never be taken down: this reconnection is not announced.
    safeRemove(reconnectWindow_);
    game_.online.reconnectToTheLastConnectedChannel();
    publish(protocol::Resumed{});
    regained.emit();
}

}  // namespace brambek::table
