#pragma once
/// The computer player. One object plays all the computer seats of a table, and what one seat notes they all know.

#include "ai/profile.h"
#include "ai/view.h"
#include "rules/card_table.h"

namespace brambek {
class ErrorLogVars;
}

namespace brambek::ai {

class ComputerPlayer {
public:
    ComputerPlayer(const rules::CardTable& cards, Random& random, ErrorLogVars* errorLogVars = nullptr);

    /// 1 to 3; any other level means 3.
    void setDifficulty(int level);
    int difficulty() const { return difficulty_; }

    /// Before every deal: forgets the voids, and draws which taken cards the lower levels will not remember.
    void cleanPlayerSettings();

    /// A legal card of the seat to move; nothing when its hand is empty.
    std::optional<rules::Card> getAiTurn(const rules::TableState& state);

    /// The tables add what the computer cannot see for itself: a person who cannot follow (`markShowOut`), and a
    /// seat that gave its last trump away (`markNoTrumps`).
    VoidRecords playersSettings;

private:
    const Profile& profile() const;
    rules::Card choose(const View& view, rules::CardSet legal);
    void noteRequest(const rules::TableState& state);

    const rules::CardTable& cards_;
    Random& random_;
    ErrorLogVars* errorLogVars_;
    int difficulty_ = highestDifficulty;
    int memorySeed_ = 0;
};

}  // namespace brambek::ai
