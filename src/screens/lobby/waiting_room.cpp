/*
 * Opens the page on which players gather, and turns what the `Room` reports into what is seen
 * there. Both entry functions store the chosen options in the session before they build the page,
 * because its constructor reads them for the summary and the chat. The constructor connects to the
 * room's signals, and `open` starts the room afterwards, so that no early report is missed. The
 * page ends when the player leaves, when the room dismisses them, or when the match starts.
 */
#include "screens/lobby/waiting_room.h"

#include "base/error_log_vars.h"
#include "base/numbers.h"
#include "engine/sprite.h"
#include "platform/device.h"
#include "screens/chat/chat_panel.h"
#include "screens/common/lobby_events.h"
#include "screens/common/page.h"
#include "screens/lobby/room.h"
#include "screens/lobby/table_summary.h"
#include "screens/lobby/team_boards.h"
#include "screens/lobby/visit.h"
#include "shell/event_dispatcher.h"
#include "shell/session.h"
#include "toolkit/custom_popup.h"
#include "toolkit/dialog.h"
#include "toolkit/layout.h"

namespace brambek::lobby {
namespace {

constexpr float boardsLine = -92;
constexpr int numberFadeTime = 800;

class WaitingRoom : public Dialog {
public:
    // The page owns the room, so the callbacks given to the chat and the signals can use a plain
    // pointer to it.
    WaitingRoom(Game& game, std::unique_ptr<Room> room) : Dialog(game, {.darkness = 0}), room_(std::move(room)) {
        addPageBackground(*this, "images/netplay/bg2.jpg");
        addPageHeader(*this, "players_found");
        search_ = addSearchAnimation();
        auto& boards = add<TeamBoards>(game, boardsLine);
        addTableSummary(*this, game.session.onlineSelectedGame);

        ButtonSpec back = pageBackButton(game.stage);
        back.once = true;
        addCloseButton(back, [this] { leave(); });
        // Both the player's chat and the table's rules must allow it.
        if (game.chat.isEnabled() && !game.session.onlineSelectedGame.disableChat) {
            // The page's origin is the centre of the screen; this shift puts the chat's origin in
            // the top left corner.
            chat::init(addView(Vec2{} - game.stage.center()), std::bind_front(&Room::say, room_.get()));
        }

        room_->playersChanged.connect(*this, [this, &boards] { boards.show(room_->players()); });
        room_->counted.connect(*this, [this](int value) { showCountdown(value); });
        room_->dismissed.connect(*this, [this](Dismissal reason) { showDismissal(reason); });
        room_->starting.connect(*this, [this](const OnlineTableParams& match) { goToTable(match); });
        // Whatever else takes the page away must not leave a ghost at the table.
        onFinalize([this] { room_->leave(); });
    }

    void open() { room_->open(); }

private:
    Sprite& addSearchAnimation() {
        Sprite& search = addSprite("brambek", {0, boardsLine});
        search.setScale(calculateAdaptivePosition(game.stage, 0.56f, 1.1f));
        search.play();
        return search;
    }

    /// The number takes the search's place between the boards, and is as small as the gap there.
    void showCountdown(int value) {
        // A new number replaces the last one, even if that is still fading.
        safeRemove(number_);
        // Zero means that the countdown has stopped, and brings the search back. Other values hide
        // it.
        if (search_) search_->isVisible = value == 0;
        if (value == 0) return;
        const float scale = calculateAdaptivePosition(game.stage, 0.66f, 1);
        View& number = addView({0, boardsLine});
        number.addPicture({.image = "images/search/countdown"});
        number.addLabel({.text = toText(value), .size = 130, .font = PTSERIF, .color = ink::caption});
        number.setScale(scale);
        // The number grows to three times its size as it fades, from 0.66 to 1.98 at the smaller
        // scale.
        number.animate({.time = numberFadeTime, .alpha = 0, .scale = 3 * scale, .tag = "online_game_start"});
        number_ = number;
    }

    void leave() {
        room_->leave();
        backToTables();
    }

    void showDismissal(Dismissal reason) {
        // Here the page goes at once and without a message, and the list is asked for anew. The
        // other reasons close it in the usual way, and two of them also tell the player why.
        if (reason == Dismissal::atAnotherTable) {
            remove();
            game.eventDispatcher.dispatch(FindGames{});
            return;
        }
        backToTables();
        if (reason == Dismissal::hostClosed) showCustomPopup(game, translate("host_closed_the_game"));
        if (reason == Dismissal::blacklisted) showCustomPopup(game, translate("host_added_you_to_blacklist"));
    }

    void backToTables() {
        // The list is refreshed from the callback of `close`. It captures `game` itself rather
        // than `this`, so it does not depend on the page still being there.
        close([&game = game] { game.eventDispatcher.dispatch(FindGames{}); });
    }

    void goToTable(const OnlineTableParams& match) {
        remove();
        game.stage.scenes.gotoScene(OnlineTableParams::scene, match);
        // A restored match starts without the vibration.
        if (!match.restoreMe) game.platform.device.vibrate();
    }

    std::unique_ptr<Room> room_;
    Handle<Sprite> search_;
    Handle<View> number_;
};

// Takes the options by value, so the changes made here do not reach the caller's.
void selectTable(Game& game, const Visit& visit, protocol::TableOptions options) {
    if (visit.onlineCreateGamePass.empty()) options.oldMode = false;
    if (options.permanentTrumpActive) {
        game.errorLogVars.set("onlineSelectedGamePermanentTrump", options.permanentTrump);
        game.errorLogVars.set("onlineSelectedGamePermanentTrumpActive", true);
    }
    // This comes last, as the lines above still read the options that are moved away here.
    game.session.onlineSelectedGame = std::move(options);
}

}  // namespace

void showOpponentSearch(Game& game, Visit& visit, const protocol::TableOptions& options) {
    // While a search is on, a second call changes neither the session nor the page.
    if (visit.channel.searchingPlayers) return;
    // The session gets the options as `asPlayed` returns them, while the room gets them as they
    // were set up.
    selectTable(game, visit, options.asPlayed());
    openDialog<WaitingRoom>(game, hostRoom(game, visit.channel, options)).open();
}

void showOpponentSearch(Game& game, Visit& visit, const protocol::TableRecord& table) {
    // Two blocks can be tapped within one press animation.
    if (visit.channel.searchingPlayers) return;
    // The session's present options are an input here, so they must be read before `selectTable`
    // replaces them.
    selectTable(game, visit, table.optionsOver(game.session.onlineSelectedGame));
    openDialog<WaitingRoom>(game, joinRoom(game, visit.channel, table.id)).open();
}

}  // namespace brambek::lobby
