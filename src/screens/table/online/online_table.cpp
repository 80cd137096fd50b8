#include "screens/table/online/online_table.h"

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

OnlineTable::OnlineTable(Game& game)
    : Screen(game),
      view_(add<TableView>(game, styleOf(game, game.session.onlineSelectedGame))),
      flow_(std::make_unique<MatchFlow>(view_, protocol::rulesOf(game.session.onlineSelectedGame))) {
    game.bugsnag.leaveBreadcrumb("Gamenetwork scene:show will start");
    game.userSocial.setAtOnlineTable(true);
    flow_->match.terms.bet = game.session.onlineSelectedGame.bet;
    game.analytics.logEvent("startGameNetwork");
    game.bugsnag.leaveBreadcrumb("Gamenetwork scene:show will end");
}

OnlineTable::~OnlineTable() = default;

void OnlineTable::onShow() {
    game.bugsnag.leaveBreadcrumb("Gamenetwork scene:show did start");
    createMenu();
    chat_ = addTableChat(view_.dialogLayer);
    game.stage.onBackKey(*this, [] { return true; });

    intake_ = std::make_unique<Intake>(*flow_, params<OnlineTableParams>());
    intake_->chatted.connect(*this,
                             [this](const Json& value) { game.eventDispatcher.dispatch(readChatMessage(value)); });
    intake_->optionsChanged.connect(*this, [this] { dropSwitchedOffFittings(); });
    intake_->ended.connect(*this, [this](const rules::MatchEnd& end) {
        flow_->removeAllPopups();
        winResultsAnalyzer(end);
    });
    flow_->decided.connect(*this, [this] { intake_->link.ignoreSystemEvents(); });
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

void OnlineTable::dropSwitchedOffFittings() {
    if (game.session.onlineSelectedGame.hideRemainingCards) safeRemove(peekGroup_);
    if (game.session.onlineSelectedGame.disableChat) safeRemove(chat_);
}

void OnlineTable::winResultsAnalyzer(const rules::MatchEnd& end) {
    TableLink& link = intake_->link;
    if (link.isOver()) return;
    game.bugsnag.leaveBreadcrumb("winResultsAnalyzer");
    link.finish();
    handOffResult(view_.popupLayer, resultOf(flow_->match, end, link.battleID), flow_->match.terms.bet);
}

TableReport OnlineTable::report() const {
    TableReport report = flow_->report();
    if (!intake_->isSeated()) report.online->globalSeat = 0;
    return report;
}

CardSet OnlineTable::playableCards() const {
    return flow_->playableCards();
}

}  // namespace brambek::table
