#pragma once
/// The older computer player, which works down fixed lists of searches in the card table. No table uses it.

#include "ai/voids.h"
#include "rules/card_table.h"
#include "rules/table_state.h"

namespace brambek::ai {

class OldComputerPlayer {
public:
    OldComputerPlayer(const rules::CardTable& cards, Random& random) : cards_(cards), random_(random) {}

    /// Before every deal.
    void cleanPlayerSettings() { playersSettings = {}; }

    /// The longest plain suit, the lower of equals; `none` for a hand without a plain card.
    rules::Suit chooseSuite(rules::Seat player) const;

    /// A legal card of the seat to move; nothing when its hand is empty.
    std::optional<rules::Card> getAiTurn(const rules::TableState& state);

    /// Each seat notes only its own show-outs.
    VoidRecords playersSettings;

private:
    const rules::CardTable& cards_;
    Random& random_;
};

}  // namespace brambek::ai
