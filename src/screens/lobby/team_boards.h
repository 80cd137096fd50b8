/// The waiting room's two boards, with the four slots in which its players appear.
#pragma once

#include <array>
#include <span>

#include "protocol/player_entry.h"
#include "toolkit/view.h"

namespace brambek::lobby {

/// Slots 1 and 2 are on the left board, and 3 and 4 on the right.
class TeamBoards : public View {
public:
    TeamBoards(Game& game, float line);

    /// Those who have gone shrink away, and newcomers grow into their slots.
    void show(std::span<const protocol::PlayerEntry> players);

private:
    struct Slot {
        Vec2 at;
        protocol::UserID uID = 0;
        Handle<View> drawing{};
    };

    void seat(Slot& slot, protocol::PlayerEntry player);
    void free(Slot& slot);
    Node& addNick(View& drawing, const protocol::PlayerEntry& player);

    std::array<Slot, protocol::playersPerTable> slots_;
};

}  // namespace brambek::lobby
