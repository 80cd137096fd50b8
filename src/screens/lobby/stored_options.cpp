/*
 * Turns stored settings into a lobby filter and into the options of a new table, and writes a
 * filter back. Choices from a fixed set pass through one helper on their way in, so a value
 * outside the set is replaced by that set's fallback. Nothing is kept here between calls: the
 * settings are the only state, and writing the filter uses the same keys as reading it.
 */
#include "screens/lobby/stored_options.h"

#include <algorithm>

#include "base/numbers.h"
#include "shell/constants.h"
#include "shell/settings.h"

namespace brambek::lobby {
namespace {

/// The stored number when it is one of `allowed`, and else the first of those.
int oneOf(const Settings& settings, std::string_view key, std::initializer_list<int> allowed) {
    const int stored = settings.getInt(key);
    // The order of `allowed` matters, as its first entry is the fallback: with {12, 8, 6} a stored
    // 8 is kept, while a stored 7 becomes 12. An empty list would leave nothing to fall back on.
    return std::ranges::count(allowed, stored) > 0 ? stored : *allowed.begin();
}

int suit(const Settings& settings, std::string_view key) {
    return oneOf(settings, key, {0, 1, 2, 3, 4});
}

}  // namespace

protocol::LobbyFilter storedFilter(const Settings& settings) {
    // The fallback is 1, so a kind of table that was never filtered out counts as wanted, and only
    // a stored 0 excludes it.
    const auto isWanted = [&](std::string_view key) { return settings.getNumber(key, 1) != 0; };
    return {
        .betMin = settings.getNumber(filterKey::betMin, protocol::lowestBet),
        .betMax = settings.getNumber(filterKey::betMax, protocol::highestBet),
        .card24 = isWanted(filterKey::card24),
        .card32 = isWanted(filterKey::card32),
        .firstTurnJack = isWanted(filterKey::firstTurnJack),
        .firstTurnAce = isWanted(filterKey::firstTurnAce),
        .permanentTrumpActive = settings.isOn(filterKey::permanentTrumpActive),
        .permanentTrump = suit(settings, filterKey::permanentTrump),
        .gamePointsToWin = oneOf(settings, filterKey::pointsToWin, {0, 6, 8, 12}),
    };
}

void storeFilter(Settings& settings, const protocol::LobbyFilter& filter) {
    // The flags widen to 0 or 1 here, which is the form that the `!= 0` test in `storedFilter`
    // reads back. A new filter field needs a line both here and there.
    const std::pair<std::string_view, std::int64_t> values[] = {
        {filterKey::betMin, filter.betMin},
        {filterKey::betMax, filter.betMax},
        {filterKey::card24, filter.card24},
        {filterKey::card32, filter.card32},
        {filterKey::firstTurnJack, filter.firstTurnJack},
        {filterKey::firstTurnAce, filter.firstTurnAce},
        {filterKey::permanentTrumpActive, filter.permanentTrumpActive},
        {filterKey::permanentTrump, filter.permanentTrump},
        {filterKey::pointsToWin, filter.gamePointsToWin},
    };
    // One transaction holds all the writes, so that the filter is stored as a unit and not key by
    // key.
    settings.transaction([&] {
        for (const auto& [key, value] : values) settings.setSetting(key, value);
    });
}

protocol::TableOptions storedTableOptions(const Settings& settings) {
    // Here too the first number in each list is the fallback, which is why the lists are not
    // sorted: a `deckSortType` of 0 is valid and kept, but 5 becomes 1.
    protocol::TableOptions options{
        .bet = settings.getNumber(createKey::bet, protocol::lowestBet),
        .cards = oneOf(settings, createKey::cards, {32, 24}),
        .firstTurn = oneOf(settings, createKey::firstTurn, {2, 1}),
        .permanentTrumpActive = settings.getNumber(createKey::permanentTrumpActive) != 0,
        .permanentTrump = suit(settings, createKey::permanentTrump),
        .pointsToWin = oneOf(settings, createKey::pointsToWin, {12, 8, 6}),
        .disableChat = settings.isOn("onlineCreateGameDisableChat"),
        .hideScore = settings.isOn("onlineCreateGameHideScore"),
        .deckSortType = oneOf(settings, "onlineCreateGameDeckSortType", {1, 0, 2}),
        .lucySetting = oneOf(settings, "onlineCreateGameLucySetting", {1, 2, 3}),
        .oldMode = settings.isOn("onlineCreateGameOldMode"),
        .hideRemainingCards = settings.isOn("onlineCreateGameHideRemainingCards"),
        .randomSeating = settings.isOn("onlineCreateGameRandomSeating"),
        .face = settings.getInt("face", defaultFace),
        .card = settings.getInt("card", defaultBack),
        .board = settings.getInt("board", defaultBoard),
    };
    // The keys count from 1 while the array starts at 0, so the first retake is read from the key
    // that ends in 1.
    for (int rule = 1; bool& isOn : options.retakes)
        isOn = settings.isOn("onlineCreateGameRetakeType" + toText(rule++));
    return options;
}

protocol::TableOptions withBasicsReset(protocol::TableOptions options) {
    // Whatever is not named here, such as the bet, the cards or the chat switch, falls back to the
    // default of `TableOptions`. A new option is therefore reset too, until it is listed.
    return {
        .lucySetting = options.lucySetting,
        .oldMode = options.oldMode,
        .hideRemainingCards = options.hideRemainingCards,
        .randomSeating = options.randomSeating,
        .retakes = options.retakes,
        .face = options.face,
        .card = options.card,
        .board = options.board,
    };
}

}  // namespace brambek::lobby
