/*
 * Lists the waiting tables under two tabs and leads the player into one of them. Drawing a tab
 * replaces the scroll pane and asks for the list after a delay; a `FindGames` event either does
 * that again or, with `noRefresh`, merges the new answer into the blocks on show. `onlineTables_`
 * holds the blocks in screen order, and a block's index there decides its slot. A tap on a block
 * leads through the balance check, and for a private table the PIN pad, to the waiting room.
 */
#include "screens/lobby/tables_board.h"

#include <algorithm>

#include "engine/sprite.h"
#include "screens/common/lobby_events.h"
#include "screens/lobby/create_game.h"
#include "screens/lobby/filter_dialog.h"
#include "screens/lobby/stored_options.h"
#include "screens/lobby/tab_strip.h"
#include "screens/lobby/table_block.h"
#include "screens/lobby/visit.h"
#include "screens/lobby/waiting_room.h"
#include "screens/setup/pin_pad.h"
#include "shell/event_dispatcher.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "toolkit/custom_popup.h"
#include "toolkit/rich_text.h"

namespace brambek::lobby {
namespace {

constexpr Vec2 listSize{450, 480};
constexpr Vec2 firstSlot{227, 52};
constexpr float slotPitch = 94;
constexpr float listMargin = 48;
constexpr float tabsLine = -289;
constexpr float buttonsLine = 296;
constexpr float tinyScale = 0.01f;

constexpr double firstRequestDelay = 1000;
/// From the request for the list to joining the channel, so that the hosts' answers find their blocks.
constexpr double connectionDelay = 500;

// Slot 0 is at height 52 and slot 2 at 52 + 2 * 94 = 240, within the pane's content.
Vec2 slotAt(std::size_t index) {
    return firstSlot + Vec2{0, slotPitch * static_cast<float>(index)};
}

}  // namespace

TablesBoard::TablesBoard(Game& game, Visit& visit, Vec2 at) : View(game), visit_(visit) {
    moveTo(at);
    addPicture({.image = "images/netplay/tables"});
    addTabs();
    addButtons();
    drawTab(openGames, firstRequestDelay);
    game.eventDispatcher.on<FindGames>(*this, [this](const FindGames& event) { findGames(event.noRefresh); });
}

void TablesBoard::addTabs() {
    const TabStripSpec spec{
        .image = "images/netplay/tables-tab", .at = {-34, tabsLine}, .tabs = 2, .pitch = 196, .tabWidth = 180};
    tabs_ = &add<TabStrip>(game, spec, [this](int tab) { drawTab(tab); });
    for (const auto& [tab, key] : {std::pair{openGames, "open_games"}, {closedGames, "closed_games"}}) {
        tabs_->label(tab).addRichText(
            {.key = key, .width = 125, .size = 25, .font = BEBASBOLD, .color = Color::grey(1), .lineheight = 24});
    }
}

void TablesBoard::addButtons() {
    addButton({.image = "images/netplay/filter-btn-disabled", .at = {212, tabsLine + 2}, .silent = true},
              [this] { showFilter(game, visit_); });
    addButton({.image = "images/netplay/create-btn", .label = "create_game", .at = {48, buttonsLine}, .silent = true},
              [this] { showCreateGame(game, visit_); });
    // This leaves `searchingPlayers` alone: the waiting room clears it whenever it ends, and covers this button while
    // it is open, when clearing it would let the list take the host's lobby channel away.
    addButton({.image = "images/netplay/refresh-btn", .at = {-176, buttonsLine}, .silent = true},
              [this] { game.eventDispatcher.dispatch(FindGames{}); });
}

void TablesBoard::drawTab(int tab, double delay) {
    tab_ = tab;
    tabs_->select(tab);
    // The blocks live in the pane, so their pointers must go before it does.
    onlineTables_.clear();
    safeRemove(lobbySlider_);
    safeRemove(loader_);
    lobbySlider_ = addScrollPane({.size = listSize});
    loader_ = addLoader();

    // The stored filter is taken now because `filter()` is read later, when the delay has passed.
    if (tab == openGames && game.session.useFilterForOnline) visit_.onlineFilter = storedFilter(game.settings);
    lobbySlider_->after(
        delay, [this] { getLobby(game, filter(), *lobbySlider_, std::bind_front(&TablesBoard::showLobby, this)); });
    // The first drawing asks for the list at 1000 and joins the channel at 1500; later ones use 0
    // and 500.
    visit_.channel.browse(tab == closedGames, delay + connectionDelay);
}

// The player's own filter applies to the open tab alone; the closed one asks for private tables.
protocol::LobbyFilter TablesBoard::filter() const {
    return tab_ == openGames ? visit_.onlineFilter : protocol::LobbyFilter{.isPrivate = true};
}

void TablesBoard::findGames(bool noRefresh) {
    if (!noRefresh) return drawTab(tab_);
    // An older answer that came late would drop the blocks that a newer one had added.
    merge_.cancel();
    merge_ = getLobby(game, filter(), *lobbySlider_, std::bind_front(&TablesBoard::updateLobbyTables, this));
}

// The loader goes even when the answer has no value, and the pane then stays as it was.
void TablesBoard::showLobby(const std::optional<TableRecords>& tables) {
    safeRemove(loader_);
    if (!tables) return;
    // A merge may have filled the list while this answer was awaited, and its blocks would
    // otherwise appear twice.
    onlineTables_.clear();
    lobbySlider_->items.removeChildren();
    for (const auto& table : *tables) onlineTables_.push_back(&addBlock(table, std::nullopt, onlineTables_.size()));
    fitExtent();
}

// An answer without a value leaves the list untouched. Otherwise the vanished tables go first,
// then the new ones are inserted, and at the end the blocks glide to their new slots. A table that
// was already listed keeps its block, and with it the player count shown there.
void TablesBoard::updateLobbyTables(const std::optional<TableRecords>& tables) {
    if (!tables) return;
    dropBlocksBut(*tables);
    for (const auto& table : *tables) {
        if (std::ranges::count(onlineTables_, table.id, &TableBlock::id) > 0) continue;
        // A newcomer starts with a count of one instead of an unknown one. It grows at the bottom,
        // and the loop below moves it to its place.
        TableBlock& block = addBlock(table, 1, onlineTables_.size());
        block.setScale(tinyScale);
        block.animate({.time = transitionSpeed, .scale = 1});

        // A premium table goes right after the last premium one: with two of them on top it takes
        // index 2. When there is none, `base()` is the beginning, so it goes first.
        const auto lastPremium =
            std::ranges::find_if(onlineTables_.rbegin(), onlineTables_.rend(), &TableBlock::isPremium);
        onlineTables_.insert(table.premium ? lastPremium.base() : onlineTables_.end(), &block);
    }
    for (std::size_t slot = 0; TableBlock * block : onlineTables_) {
        block->animate({.time = transitionSpeed, .to = slotAt(slot++)});
    }
    fitExtent();
}

void TablesBoard::dropBlocksBut(const TableRecords& tables) {
    // A dropped block leaves the vector at once, so the others close the gap while it is still
    // shrinking in the pane.
    std::erase_if(onlineTables_, [&](TableBlock* block) {
        if (std::ranges::count(tables, block->id, &protocol::TableRecord::id) > 0) return false;
        block->animate({.time = transitionSpeed, .scale = tinyScale, .onComplete = [block] { block->remove(); }});
        return true;
    });
}

TableBlock& TablesBoard::addBlock(const protocol::TableRecord& table, std::optional<int> players, std::size_t slot) {
    // The record is copied into the callback, as the list it comes from is gone by the time of a
    // tap. The callers enter the block in `onlineTables_`, because only they know its position.
    auto& block = lobbySlider_->items.add<TableBlock>(game, table, players, [this, table] { join(table); });
    block.moveTo(slotAt(slot));
    return block;
}

void TablesBoard::fitExtent() {
    // Ten tables need 10 * 94 + 48 = 988. Blocks that are still shrinking away are not counted.
    lobbySlider_->setExtent(Vec2{listSize.x, slotPitch * static_cast<float>(onlineTables_.size()) + listMargin});
}

void TablesBoard::join(const protocol::TableRecord& table) {
    // A balance equal to the bet is enough.
    if (game.settings.getNumberSecured("balance") < table.options.bet) {
        return showCustomPopup(game, translate("not_enough_vadudezezur_to_join_the_game"));
    }
    const auto enter = [this, table] { showOpponentSearch(game, visit_, table); };
    if (!table.options.isPrivate()) return enter();
    setup::passPanel(game, *this, table.options.pass, enter);
}

}  // namespace brambek::lobby
