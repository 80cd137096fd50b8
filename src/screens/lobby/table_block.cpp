/*
 * Shows one waiting table as a button: its host, bet, rules and number of players, in colours
 * chosen by the host's premium type. The constructor builds everything once from the record;
 * afterwards only the player count changes, through `UpdateTable` events. That count also decides
 * whether the block can be pressed, so `setCount` keeps the text, the dimming and `isActive_` in
 * step.
 */
#include "screens/lobby/table_block.h"

#include <array>

#include "base/numbers.h"
#include "protocol/player_entry.h"
#include "screens/lobby/lobby_channel.h"
#include "screens/lobby/option_pictures.h"
#include "screens/lobby/player_line.h"
#include "shell/event_dispatcher.h"
#include "shell/levels.h"
#include "toolkit/formats.h"

namespace brambek::lobby {
namespace {

/// By the host's premium type.
struct Tier {
    std::string_view background;
    // Empty when the tier has no ribbon, and then no picture is added.
    std::string_view ribbon;
    Color icon;
    Color count;
};
// Indexed by the premium type, so the order of the entries is part of their meaning.
constexpr std::array<Tier, 4> tiers{{
    {"images/netplay/table-block", "", Color::hex(0x714E38), Color::hex(0xB28B6E)},
    {"images/netplay/table-block-prem", "images/avatar/ribbon-prem-rt@2x.png", Color::hex(0x386B71),
     Color::hex(0x6EB2A6)},
    {"images/netplay/table-block-vip", "images/avatar/ribbon-vip-rt@2x.png", Color::hex(0x7A4F38),
     Color::hex(0xBE8C5F)},
    {"images/netplay/table-block-elite", "images/avatar/ribbon-elite-rt@2x.png", Color::hex(0x71377A),
     Color::hex(0xBE5FBD)},
}};

constexpr float leftColumn = -188;
constexpr float upperLine = -19;
constexpr float lowerLine = 17;
constexpr Vec2 coinAt{180, 0};
constexpr float firstRule = -112;
constexpr float rulePitch = 28;
constexpr float trumpGap = 15;
constexpr Color ruleTint = Color::hex(0xAEFF00);
constexpr float inactiveAlpha = 0.5f;

const Tier& tierOf(const protocol::TableRecord& table) {
    // A type outside the table throws `std::out_of_range`; a negative one does too, since the cast
    // makes it huge.
    return tiers.at(static_cast<std::size_t>(table.premiumType));
}

}  // namespace

TableBlock::TableBlock(Game& game, const protocol::TableRecord& table, std::optional<int> players, Callback onJoin)
    : Button(game, {.image = tierOf(table).background, .silent = true}, std::move(onJoin)),
      id(table.id),
      isPremium(table.premium) {
    const Tier& tier = tierOf(table);
    // The host's line is laid out first, because the bet has to know where it ends.
    addBet(table.options.bet, addHost(table));
    if (!tier.ribbon.empty()) addPicture({.image = tier.ribbon, .at = {187, -12}, .size = Vec2{60, 60}});
    addPicture({.image = "images/netplay/icon-waiting-fill", .at = {leftColumn, lowerLine}, .tint = tier.icon});
    count_ = &addLabel({.at = {leftColumn + 32, lowerLine}, .size = 33, .font = BEBASBOLD, .color = tier.count});
    addRules(table.options);
    // Needs `count_`, so it comes after the label is made.
    setCount(players);

    mayPress = [this] {
        // A press ends at the size at which it began, and a new block may still be growing.
        if (isActive_) setScale(1);
        return isActive_;
    };
    // The event may be about another table, so the ID is compared before the count is taken.
    game.eventDispatcher.on<UpdateTable>(*this, [this](const UpdateTable& event) {
        if (event.tableID == id) setCount(event.qnt);
    });
}

float TableBlock::addHost(const protocol::TableRecord& table) {
    return addPlayerLine(*this, {.name = table.hostName,
                                 .nameColor = getUserNickColor(table.premiumType, table.hostColor),
                                 .experience = table.hostScore,
                                 .at = {leftColumn, upperLine},
                                 .badgeScale = 0.8f,
                                 .size = 22.5f,
                                 .nameWidth = 250,
                                 .levelColor = Color::hex(0x7F8D8D)});
}

void TableBlock::addBet(std::int64_t bet, float hostEnd) {
    View& stake = addView(coinAt);
    stake.addPicture({.image = "images/netplay/table-block-coin"});
    stake.addLabel({.text = spare_number(bet),
                    .at = {-24, 0},
                    .size = 42,
                    .font = BEBASBOLD,
                    .color = Color::hex(0xFEC33B),
                    .anchor = anchor::right,
                    .maxWidth = 160});
    // Measured once the label is in, as its width depends on the bet. A label 100 wide, ending 24
    // left of the coin's centre at 180, begins at 56: a host's line that ends at 50 leaves the
    // stake alone, while one that ends at 60 has it shrunk and lowered to make room.
    if (hostEnd < stake.x + stake.localBounds().left) return;
    stake.setScale(0.8f);
    stake.y += 10;
}

void TableBlock::addRules(const protocol::TableOptions& options) {
    const std::string icons = "images/netplay/icons/icon-";
    Vec2 at{firstRule, lowerLine};
    // Three icons stand at -112, -84 and -56, always in the order of cards, first turn and points.
    for (const std::string& image : {icons + toText(options.cards), firstCardIcon(game.translation, options.firstTurn),
                                     icons + "points-" + toText(options.pointsToWin)}) {
        addPicture({.image = image, .at = at, .tint = ruleTint});
        at.x += rulePitch;
    }
    // The loop leaves `at.x` at -28, so a fixed trump lands at -13, set apart from the rules by
    // the extra gap. It gets no tint, unlike the others.
    if (options.trump() == 0) return;
    addPicture({.image = icons + "trump-" + suitName(options.trump()), .at = at + Vec2{trumpGap, 0}});
}

void TableBlock::setCount(std::optional<int> players) {
    count_->setText(players ? toText(*players) : "?");
    // An unknown count is as inactive as a full table: 3 players of 4 can be joined, 4 or "?"
    // cannot. When a player leaves a full table, the next update makes the block active again.
    isActive_ = players && *players < protocol::playersPerTable;
    alpha = isActive_ ? 1 : inactiveAlpha;
}

}  // namespace brambek::lobby
