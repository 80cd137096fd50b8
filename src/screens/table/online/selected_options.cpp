/*
 * Carries options between the session's copy and its surroundings: into a style for drawing the
 * table, from received terms and snapshots into the session, and from there into an outgoing
 * snapshot.
 */
#include "screens/table/online/selected_options.h"

#include "shell/settings.h"
#include "toolkit/game.h"

namespace brambek::table {

TableStyle styleOf(const Game& game, const protocol::TableOptions& options) {
    TableStyle style(Layout(game.stage), game.settings.isOn("old_animaton_and_card_layout"));
    style.cards.face = options.face;
    style.cards.back = options.card;
    style.board = options.board;
    style.tiltsOpenPlays = true;
    return style;
}

// Leaves the bet and the points to win alone. Only adoptSnapshot takes those over, so a caller
// that has nothing but new terms keeps the old values.
void adoptTerms(protocol::TableOptions& options, const protocol::TableTerms& terms) {
    options.retakes = terms.retakes.values;
    options.lucySetting = static_cast<int>(terms.lucySetting);
    options.hideScore = terms.hideScore;
}

void adoptSnapshot(protocol::TableOptions& options, const protocol::TableSnapshot& snapshot) {
    adoptTerms(options, snapshot.terms);
    options.bet = snapshot.terms.bet;
    options.pointsToWin = snapshot.terms.pointsToWin;
    options.hideRemainingCards = snapshot.hideRemainingCards;
    options.disableChat = snapshot.disableChat;
}

void copySwitches(const protocol::TableOptions& options, protocol::TableSnapshot& snapshot) {
    snapshot.hideRemainingCards = options.hideRemainingCards;
    snapshot.disableChat = options.disableChat;
}

}  // namespace brambek::table
