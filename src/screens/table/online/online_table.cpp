/*
 * Runs the scene of an online match. The constructor builds the view and the match flow, showing
 * the scene adds the menu, the chat and the client on the table's channel, and hiding it closes
 * the connection. A match ends either through the client's `ended` or through the flow's
 * `playedOut`. Both lead to winResultsAnalyzer, which lets the first one through and passes its
 * result on to handOff.
 */
#include "screens/table/online/online_table.h"

#include "screens/table/online/debug_panel.h"
#include "screens/table/online/intake.h"
#include "screens/table/online/match_result.h"
#include "screens/table/online/selected_options.h"
#include "screens/table/online/table_chat.h"
#include "screens/table/view/played_cards.h"
#include "screens/table/view/windows.h"
#include "services/chat.h"
#include "services/online_table_params.h"
#include "services/user_social.h"
#include "shell/analytics.h"
#include "shell/crash_breadcrumbs.h"
#include "shell/event_dispatcher.h"
#include "shell/session.h"

namespace brambek::table {

OnlineTable::OnlineTable(Game& game, bool DEBUG_MODE)
    : OnlineTable(game, styleOf(game, game.session.onlineSelectedGame),
                  protocol::rulesOf(game.session.onlineSelectedGame), onlineManner(game), DEBUG_MODE) {}

// flow_ is built from view_, so view_ must stay declared before it in the class: members are
// initialised in the order of their declaration.
OnlineTable::OnlineTable(Game& game, const TableStyle& style, const rules::Options& options, const Manner& manner,
                         bool DEBUG_MODE)
    : Screen(game),
      DEBUG_MODE(DEBUG_MODE),
      view_(add<TableView>(game, style)),
      flow_(std::make_unique<MatchFlow>(view_, options, manner)) {
    game.bugsnag.leaveBreadcrumb("Gamenetwork scene:show will start");
    game.userSocial.setAtOnlineTable(true);
    // The match needs its own copy of these, as the score counters read hideScore and handOff
    // reads the bet from its terms, not from the session.
    flow_->match.terms.bet = game.session.onlineSelectedGame.bet;
    flow_->match.terms.hideScore = game.session.onlineSelectedGame.hideScore;
    game.analytics.logEvent("startGameNetwork");
    game.bugsnag.leaveBreadcrumb("Gamenetwork scene:show will end");
}

// Defaulted here because the header merely forward-declares MatchFlow and TableClient, and
// unique_ptr needs the complete types to delete them.
OnlineTable::~OnlineTable() = default;

void OnlineTable::onShow() {
    game.bugsnag.leaveBreadcrumb("Gamenetwork scene:show did start");
    createMenu();
    chat_ = addTableChat(view_.dialogLayer);
    game.stage.onBackKey(*this, [] { return true; });

    client_ = makeClient(params<OnlineTableParams>());
    if (DEBUG_MODE) debugPanel_ = &view_.dialogLayer.add<DebugPanel>(*flow_, *client_);
    client_->chatted.connect(*this,
                             [this](const Json& value) { game.eventDispatcher.dispatch(readChatMessage(value)); });
    client_->optionsChanged.connect(*this, [this] { dropSwitchedOffFittings(); });
    // A player who leaves or runs out of time can end the match while a question is open. The
    // popups go first, because the results are shown in the same layer.
    client_->ended.connect(*this, [this](const rules::MatchEnd& end) {
        flow_->prompts.removeAllPopups();
        winResultsAnalyzer(end);
    });
    flow_->playedOut.connect(*this, [this](const rules::MatchEnd& end) {
        showLoadingScreen(view_.popupLayer);
        winResultsAnalyzer(end);
    });
    game.bugsnag.leaveBreadcrumb("Gamenetwork scene:show did end");
}

void OnlineTable::onHide() {
    game.bugsnag.leaveBreadcrumb("Gamenetwork scene:hide will start");
    game.userSocial.setAtOnlineTable(false);
    game.online.closeConnection();
    game.bugsnag.leaveBreadcrumb("Gamenetwork scene:hide will end");
}

void OnlineTable::createMenu() {
    if (game.session.onlineSelectedGame.hideRemainingCards) return;
    peekGroup_ = view_.menuLayer.add<PlayedCardsButton>(view_, [this] { return flow_->match.cards.read().allTaken(); });
}

std::unique_ptr<TableClient> OnlineTable::makeClient(const OnlineTableParams& entry) {
    return std::make_unique<Intake>(*flow_, entry);
}

// This only takes fittings away. If a later snapshot switches one on again, it does not come back.
void OnlineTable::dropSwitchedOffFittings() {
    if (game.session.onlineSelectedGame.hideRemainingCards) safeRemove(peekGroup_);
    if (game.session.onlineSelectedGame.disableChat) safeRemove(chat_);
}

void OnlineTable::winResultsAnalyzer(const rules::MatchEnd& end) {
    TableLink& link = client_->link;
    // The last card and a leaver's message can both report an end. The second report stops here,
    // which relies on finish() having made the link count as over.
    if (link.isOver()) return;
    game.bugsnag.leaveBreadcrumb("winResultsAnalyzer");
    link.finish();
    rewards::GameData result = resultOf(flow_->match, end, link.battleID);
    if (debugPanel_) debugPanel_->disguise(result);
    handOff(std::move(result), end);
}

void OnlineTable::handOff(rewards::GameData result, const rules::MatchEnd&) {
    handOffResult(view_.popupLayer, std::move(result), flow_->match.terms.bet);
}

TableReport OnlineTable::report() const {
    TableReport report = flow_->report();
    // Seats count from 1, so 0 says that none has been taken yet. client_ is made in onShow, so a
    // report can be asked for only after that.
    if (!client_->isSeated()) report.online->globalSeat = 0;
    return report;
}

CardSet OnlineTable::playableCards() const {
    return flow_->playableCards();
}

}  // namespace brambek::table
