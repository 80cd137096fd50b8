#pragma once
/// What stands at a seat: its turn lamp and nick, and at most tables a glow and an avatar.

#include <optional>
#include <string>

#include "screens/table/view/table_view.h"
#include "toolkit/avatar.h"

namespace brambek::table {

/// The height of the plate under a nick; at the side seats it runs across the screen.
inline constexpr float nickPlateHeight = 40;

struct SeatSpec {
    std::string nick;
    Color color = ink::cream;
    float fontSize = 28;
    /// In the place of the nick's shadow.
    bool embossed = false;
    /// A light along the seat's edge of the screen while it is to move.
    bool glows = false;
    std::optional<AvatarSpec> avatar;
    /// For a table that has lamp positions of its own.
    std::optional<Vec2> lampAt;
};

/// `view.avatarLayer.add<SeatPanel>(view, seat, spec)`
class SeatPanel : public View {
public:
    SeatPanel(TableView& table, Seat seat, const SeatSpec& spec);

    /// Fades the lamp and the glow in or out.
    void setActive(bool active);
    /// Shows the avatar's turn ring, emptied by `usedShare` of the turn's time.
    void updateTimer(float usedShare);
    void hideTimer();
    /// For a table that adds an avatar of its own to the panel. This ring moves in steps.
    void setTurnRing(Picture& ring) { ring_ = &ring; }
    /// Marks the seat as holding none of `trump`; `none` takes the mark away.
    void showNoTrump(Suit trump);

private:
    Label& addNick(const SeatSpec& spec);
    void addPlate();
    void addGlow(TableView& table, Seat seat);
    /// Moves the partner's plate, and the room for his no-trump mark, out from under his card in the trick.
    void keepClearOfTrick(const TableView& table, Label& nick);

    /// Its origin is the lamp, and its x axis runs along the nick.
    View& row_;
    Picture* lamp_ = nullptr;
    float nickEnd_ = 0;
    Handle<Picture> glow_;
    Avatar* avatar_ = nullptr;
    Picture* ring_ = nullptr;
    Handle<View> noTrumpMark_;
    bool active_ = false;
};

/// Lights the panel of `seat` alone. Panels that do not exist are passed over.
void lightSeat(const PerSeat<Handle<SeatPanel>>& indicators, Seat seat);

}  // namespace brambek::table
