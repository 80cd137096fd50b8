/*
 * Turns the stored settings into the rules, the look and the switches of one local match. `Setup`
 * fills its fields from two readers, one for the rules and one for the style, and the style
 * depends on the seating as well as on the settings. Retake rules stay out of `Setup` and are read
 * by a function of their own.
 */
#include "screens/table/local/setup.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "shell/settings.h"
#include "shell/translation.h"
#include "toolkit/game.h"

namespace brambek::table {
namespace {

constexpr int defaultDifficulty = 3;

rules::Options readOptions(const Settings& settings) {
    // With the switch off, a stored suit is ignored and the trump is `Suit::none`.
    const bool permanentTrump = settings.isOn("permanent_trump_active");
    return {.cardsAmount = settings.isOn("cards_amount") ? Deck::cards24 : Deck::cards32,
            .deckSortType = rules::toDeckSortType(settings.getNumber("deck_sort_type")),
            .permaSuite = permanentTrump ? rules::plainSuit(settings.getNumber("permanent_trump")) : Suit::none,
            .firstTurnCard = rules::toFirstTurnCard(settings.getNumber("first_turn_card", 1)),
            .lucySetting = rules::toLucySetting(settings.getNumber("lucy_setting", 1)),
            .pointsGoToWinners = settings.isOn("points_go_to")};
}

/// The top hand lies face up at the bottom hand's size, and is raised as far as it takes to leave the partner's
/// card in the trick clear, at any tilt of either.
float topLineHeight(const Layout& layout) {
    const float tilt = radians(cardRotationRange);
    const auto reach = [tilt](float scale) {
        // Half the height that a turned card takes up. A card 100 wide and 140 high, tilted by 10
        // degrees at scale 1, reaches about 69 + 9 = 78 instead of 70.
        return scale * (cardSize.y / 2 * std::cos(tilt) + cardSize.x / 2 * std::sin(tilt));
    };
    const float trickTop = layout.attackPlayerZone(Seat::three).y - reach(trickScale);
    // Zero is the top edge, and the line is never set lower than that. If the trick card's top is
    // at 100 and the hand's reach and scatter add up to 130, the line stands at -30.
    return std::min(0.0f, trickTop - reach(player1CardInHandScale) - lineScatter);
}

TableStyle hotSeatStyle(const Layout& layout) {
    const float width = layout.width;
    const float height = layout.height;
    TableStyle style(PerSeat<LineZone>{{{
        {120, width + 20, {width / 2, height}},
        {210, 560, {0, height / 2}},
        {220, width - 130, {width / 2, topLineHeight(layout)}},
        {210, 560, {width, height / 2}},
    }}});
    // A person plays seat three here and has to see its cards.
    style.openHands[Seat::three] = true;
    return style;
}

TableStyle readStyle(const Game& game, Seating seating) {
    const Settings& settings = game.settings;
    // `Match` builds its setup before its view, so the layout is worked out from the stage.
    const Layout layout(game.stage);
    TableStyle style = seating == Seating::hotSeat ? hotSeatStyle(layout)
                                                   : TableStyle(layout, settings.isOn("old_animaton_and_card_layout"));
    const std::string priority = settings.getSetting("card_priority").value_or("online");
    // Any priority other than "online" takes the single-player pictures, but `old_cards` is read
    // for "single" alone. The face has one setting for all.
    const bool fromCollection = priority == "online";
    style.cards.face = settings.getInt("face", defaultFace);
    style.cards.back = settings.getInt(fromCollection ? "card" : "single_player_card", defaultBack);
    style.board = settings.getInt(fromCollection ? "board" : "single_player_board", defaultBoard);
    if (priority == "single") style.cards.old = settings.isOn("old_cards");
    return style;
}

}  // namespace

// The switches call `isAlone()`, which reads `seating`, so `seating` must stay declared ahead of
// them.
Setup::Setup(const Game& game, Seating seating)
    : seating(seating),
      options(readOptions(game.settings)),
      style(readStyle(game, seating)),
      difficulty(game.settings.getInt("ai_difficulty", defaultDifficulty)),
      removeByClick(game.settings.isOn("remove_by_click")),
      showHints(isAlone() && game.settings.isOn("show_hints")),
      showTurnColorIndicator(isAlone() && game.settings.isOn("turn_color_indicator")),
      botsComments(isAlone() && game.settings.isOn("bots_comments")),
      tellStories(isAlone() && game.settings.isOn("tell_stories") && game.translation.lang == "ru") {}

rules::RetakeRules readRetakeRules(const Settings& settings) {
    rules::RetakeRules retakes;
    for (const rules::RetakeType type : rules::allRetakeTypes) {
        // The type's number completes the key: number 2 reads `retake_type2`.
        retakes[type] = settings.isOn("retake_type" + toText(number(type)));
    }
    return retakes;
}

}  // namespace brambek::table
