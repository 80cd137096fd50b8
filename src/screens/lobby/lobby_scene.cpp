/*
 * Drives one visit to the lobby. create drops the old table connection and prepares the Visit,
 * onShow draws the three main views and then greets the player, and onHide takes everything down
 * again. The Visit is shared with the tables board by reference, so it has to be made before the
 * drawing and must outlast the views. Both online connections follow the application's suspend and
 * resume.
 */
#include "screens/lobby/lobby_scene.h"

#include "screens/account/profile_window.h"
#include "screens/common/page.h"
#include "screens/lobby/bet_scale.h"
#include "screens/lobby/greetings.h"
#include "screens/lobby/leaderboard.h"
#include "screens/lobby/lobby_header.h"
#include "screens/lobby/stored_options.h"
#include "screens/lobby/tables_board.h"
#include "screens/lobby/visit.h"
#include "screens/outreach/promo_banner.h"
#include "services/online.h"
#include "services/user_social.h"
#include "shell/crash_breadcrumbs.h"
#include "shell/player.h"
#include "shell/session.h"
#include "shell/settings.h"

namespace brambek::lobby {
namespace {

constexpr outreach::BannerStrip promoBannerStrip{
    .scene = "lobby", .narrowest = 1350, .panelEdge = 495, .roomyDistance = 630, .drop = 53};
/// From the centre of the screen.
constexpr Vec2 leaderboardAt{-252, 61};
constexpr Vec2 tablesAt{258, 36};

std::string nameOf(SystemEvent event) {
    switch (event) {
        case SystemEvent::suspend: return "applicationSuspend";
        case SystemEvent::resume: return "applicationResume";
        case SystemEvent::exit: return "applicationExit";
        case SystemEvent::memoryWarning: return "memoryWarning";
    }
    return {};
}

}  // namespace

LobbyScene::LobbyScene(Game& game) : Screen(game) {}

// Defined here because Visit is only declared in the header, and unique_ptr needs the full type to
// delete it.
LobbyScene::~LobbyScene() = default;

void LobbyScene::create() {
    game.bugsnag.leaveBreadcrumb("Lobby scene:show will start");
    // Whoever is in the lobby sits at no table, and a resume must not bring the last one back.
    game.online.closeConnection(true);
    game.userSocial.setAtOnlineTable(false);
    visit_ = std::make_unique<Visit>(game);
    // The filter's upper bet starts at the step of fullScale that getDefaulSearchIndex picks for
    // the player's balance.
    visit_->onlineFilter.betMax = fullScale[getDefaulSearchIndex(game.settings.getNumberSecured("balance"))];
    game.session.onlineSelectedGame = withBasicsReset(game.session.onlineSelectedGame);
    // Room::ownEntry gives this value out as the player's level.
    game.player.globalRank = game.settings.getInt("globalRank", 1);
    game.bugsnag.leaveBreadcrumb("Lobby scene:show will end");
}

void LobbyScene::onShow() {
    game.bugsnag.leaveBreadcrumb("Lobby scene:show did start");
    game.stage.systemEvent.connect(*this, [this](SystemEvent event) { onSystemEvent(event); });
    game.settings.setSetting("session_game_played", 0);
    // The views subscribe to events in their constructors, so they have to stand before the
    // greeting raises or requests anything.
    drawDynamicContent();
    greetPlayer(*this);
    game.bugsnag.leaveBreadcrumb("Lobby scene:show did end");
}

// Each visit builds a new scene, so there is nothing to empty first, and no layer to name in the error report as the
// one being emptied.
void LobbyScene::drawDynamicContent() {
    const Vec2 centre = game.stage.center();
    addPageBackground(addView(centre), "images/netplay/bg.jpg");
    outreach::redeemCodes::showPromoBanners(*this, promoBannerStrip);
    const auto showProfile = [this] { account::showProfile(game); };
    add<LeaderboardView>(game, centre + leaderboardAt, showProfile);
    add<TablesBoard>(game, *visit_, centre + tablesAt);
    add<LobbyHeader>(game, showProfile);
}

void LobbyScene::onSystemEvent(SystemEvent event) {
    game.bugsnag.leaveBreadcrumb("lobby onSystemEvent: " + nameOf(event));
    for (Online* connection : {&game.online, &game.onlineSecond}) {
        // Closed without the argument true, so the channel is remembered and the resume below can
        // return to it. A memory warning leaves only the breadcrumb.
        if (event == SystemEvent::suspend || event == SystemEvent::exit) connection->closeConnection();
        if (event == SystemEvent::resume) connection->reConnectToTheChannel();
    }
}

// The table's channel is left alone: the match takes it over.
void LobbyScene::onHide() {
    game.bugsnag.leaveBreadcrumb("Lobby scene:hide will start");
    game.stage.transitions.cancelAll();
    // The views go before the visit, because the tables board was given a reference to it.
    removeChildren();
    visit_.reset();
    game.onlineSecond.closeConnection(true);
    game.bugsnag.leaveBreadcrumb("Lobby scene:hide will end");
    onFinalize([this] { game.bugsnag.leaveBreadcrumb("Lobby scene:hide did start/end"); });
}

}  // namespace brambek::lobby
