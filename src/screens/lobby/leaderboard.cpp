/*
 * Shows one page of one of three rankings, with the player's own row beneath it. A tap on a tab or
 * an arrow ends in requestPage, which puts a loader in place of the rows and asks the server; the
 * reply goes to showLeaderboard, which fills the same view. The tab and the page are kept in type_
 * and page_, so UpdateUID can ask for the same page again. The headers, the rows view and the tabs
 * must exist before the first drawTab, which uses them all.
 */
#include "screens/lobby/leaderboard.h"

#include <array>

#include "base/numbers.h"
#include "screens/lobby/player_line.h"
#include "screens/lobby/tab_strip.h"
#include "services/server_events.h"
#include "shell/account_events.h"
#include "shell/event_dispatcher.h"
#include "shell/levels.h"
#include "shell/player.h"
#include "shell/settings.h"
#include "toolkit/button.h"

namespace brambek::lobby {
namespace {

struct Ranking {
    LeaderboardType type;
    std::string_view label;
};
// Tabs are numbered from 1 and this array from 0, so seasonTab, 2, is the entry at index 1. A
// reordering here has to change seasonTab too.
constexpr std::array<Ranking, 3> rankings{
    {{LeaderboardType::daily, "today"}, {LeaderboardType::seasons, "season"}, {LeaderboardType::global, "total"}}};
constexpr int seasonTab = 2;

constexpr float buttonColumn = -212;
constexpr float placeColumn = -146;
constexpr float badgeColumn = -122;
constexpr float scoreColumn = 222;
constexpr float headerLine = -240;
constexpr float firstLine = -201;
constexpr float linePitch = 27;
// From -201 in steps of 27 the sixteenth row lands on 204 and a seventeenth would land on 231, so
// 16 rows fit above the player's own line.
constexpr float lastLine = 210;
constexpr float ownLine = 247;
constexpr int highestPlaceShown = 999;

// Cells hang from their right edge, so a column's x is where its text ends.
LabelSpec cell(std::string_view text, Vec2 at, Color color, float size = 23) {
    return {.text = text, .at = at, .size = size, .font = BEBASBOLD, .color = color, .anchor = anchor::right};
}

}  // namespace

LeaderboardView::LeaderboardView(Game& game, Vec2 at, Callback onEditNickname) : View(game) {
    moveTo(at);
    addPicture({.image = "images/netplay/leaderboard"});
    addHeaders();
    rows_ = &addView();
    // On page 1 this asks for page 1 again.
    addButton({.image = "images/netplay/arrow-to-top-btn", .at = {buttonColumn, -196}, .silent = true},
              [this] { requestPage(std::max(1, page_ - 1)); });
    addButton({.image = "images/netplay/arrow-to-down-btn", .at = {buttonColumn, 198}, .silent = true},
              [this] { requestPage(page_ + 1); });
    addTabs();
    drawTab(seasonTab);
    // The status reply that raises this goes on to store the season's number.
    game.eventDispatcher.on<UpdateLevelRewards>(*this, [this] { after(0, [this] { labelTabs(); }); });
    game.eventDispatcher.on<UpdateUID>(*this, [this] { requestPage(page_); });
    addButton({.image = "images/netplay/nickname-edit-btn", .at = {buttonColumn, ownLine}, .silent = true},
              std::move(onEditNickname));
}

void LeaderboardView::addHeaders() {
    const auto addHeader = [this](std::string_view key, std::string_view text, float column) -> Label& {
        Label& header = addLabel(cell(text, {column, headerLine}, Color::hex(0xA7A7A7), 20));
        header.key = key;
        return header;
    };
    addHeader("place", translate("place"), placeColumn);
    // Starts at -102, where addPlayerLine begins the nickname: its badgeReach is 20 as well.
    addHeader("player", translate("player") + " / " + translate("level"), badgeColumn + 20).setAnchor(anchor::left);
    // Left empty, since drawTab writes the score's heading for each tab.
    scoreHeader_ = &addHeader({}, {}, scoreColumn);
}

void LeaderboardView::addTabs() {
    const TabStripSpec spec{
        .image = "images/netplay/leaderboard-tab", .at = {0, -314}, .tabs = 3, .pitch = 162, .tabWidth = 160};
    tabs_ = &add<TabStrip>(game, spec, [this](int tab) { drawTab(tab); });
    labelTabs();
}

void LeaderboardView::labelTabs() {
    for (int tab = 1; const Ranking& ranking : rankings) {
        std::string text = translate(ranking.label);
        if (tab == seasonTab) text += " " + toText(game.settings.getNumber("current_season", 1));
        View& label = tabs_->label(tab++);
        // The label is rebuilt from scratch, as this runs again when the season's number arrives.
        label.removeChildren();
        label.addLabel({.key = ranking.label,
                        .text = text,
                        .size = 35,
                        .font = BEBASBOLD,
                        .color = Color::grey(1),
                        .maxWidth = 108});
    }
}

void LeaderboardView::drawTab(int tab) {
    type_ = rankings.at(static_cast<std::size_t>(tab - 1)).type;
    tabs_->select(tab);
    if (tab == seasonTab) {
        scoreHeader_->setText("XP");
    } else {
        scoreHeader_->setKey("victories");
    }
    requestPage(1);
}

void LeaderboardView::requestPage(int page) {
    page_ = page;
    rows_->removeChildren();
    rows_->addLoader();
    // Without this, a late reply for the page or tab just left could be drawn over the new one.
    request_.cancel();
    request_ = getLeaderboard(game, page, type_, *this, std::bind_front(&LeaderboardView::showLeaderboard, this));
}

void LeaderboardView::showLeaderboard(const std::optional<Leaderboard>& board) {
    rows_->removeChildren();
    // With no board the loader is gone and the view stays empty.
    if (!board) return;
    for (float line = firstLine; const LeaderboardRow& row : board->rows) {
        if (line > lastLine) break;
        addRow(row, row.rank, line);
        line += linePitch;
    }
    if (!board->user) return;

    const LeaderboardRow& own = *board->user;
    // Rank 999 is shown as it is, rank 1000 and beyond as "+999".
    addRow(own, parseNumber(own.rank) > highestPlaceShown ? "+" + toText(highestPlaceShown) : own.rank, ownLine);
    // The nickname in the server's reply replaces the one kept here, both in the settings and in
    // the running session.
    game.settings.setSetting("username", own.name);
    game.player.playerName = own.name;
}

void LeaderboardView::addRow(const LeaderboardRow& row, std::string_view place, float line) {
    rows_->addLabel(cell(place, {placeColumn, line}, Color::hex(0xEFD694))).setMaxWidth(42);
    addPlayerLine(*rows_, {.name = row.name,
                           .nameColor = getUserNickColor(row.premiumType, row.color),
                           .experience = row.globalScore,
                           .at = {badgeColumn, line},
                           .badgeScale = 0.8f,
                           .nameWidth = 190,
                           .levelColor = Color::hex(0x808C8C)});
    rows_->addLabel(cell(toText(row.score), {scoreColumn, line}, Color::hex(0xFDC638))).setMaxWidth(84);
}

}  // namespace brambek::lobby
