/*
 * Supplies the two descriptions from which an online table gets its looks. peerStyle combines the
 * designs of the selected table with line zones measured from the stage, while peerManner gives
 * fixed settings and passes addPanel along as a function. When called for a seat, addPanel builds
 * the nick, photo, frame and turn ring, and links them to a player's profile if there is one. The
 * tables of positions list the seats from one to four, so all three must keep that order.
 */
#include "screens/table/peer/peer_look.h"

#include "screens/friends/profile_card.h"
#include "screens/table/view/seat_panel.h"
#include "shell/session.h"
#include "toolkit/press.h"

namespace brambek::table {
namespace {

constexpr Vec2 photoSize{85, 85};
constexpr Vec2 frameSize{96, 96};

// Each zone runs along x for seats one and three and along y for the side seats; its centre gives
// the other coordinate.
PerSeat<LineZone> cardZones(const Layout& layout) {
    return {{{
        {200, layout.width + 20, {layout.width / 2, layout.height}},
        {280, 515, {0, layout.height / 2}},
        {290, layout.width - 115, {layout.width / 2, -10}},
        {210, 460, {layout.width, layout.height / 2}},
    }}};
}

PerSeat<Vec2> nickPositions(const Layout& layout) {
    return {{{{120, 580}, {150, 220}, {222, 142}, {layout.width - 150, 500}}}};
}

PerSeat<Vec2> avatarPositions(const Layout& layout) {
    return {{{{55, 645}, {85, 163}, {165, 80}, {layout.width - 83, 558}}}};
}

SeatPanel& addPanel(TableView& view, Seat seat, const protocol::PlayerEntry& player) {
    auto& panel = view.avatarLayer.add<SeatPanel>(
        view, seat, SeatSpec{.nick = player.nick, .embossed = true, .lampAt = nickPositions(view.layout)[seat]});
    View& avatar = panel.addView(avatarPositions(view.layout)[seat]);
    Picture& photo = avatar.addPicture({.image = "images/netplay/def-ava.jpg", .size = photoSize});
    photo.setMask("images/netplay/ava-mask.png");
    Picture& frame = avatar.addPicture({.image = "images/netplay/ava-frame", .size = frameSize});
    Picture& ring = avatar.addPicture({.image = "images/netplay/ava-fill", .size = frameSize, .alpha = 0});
    // The ring starts both unwiped and transparent, and from here on belongs to the panel's turn
    // display.
    ring.effect = Effect::radialWipe(0);
    panel.setTurnRing(ring);
    // An id of 0 has no profile to ask for: the default photo stays and the frame takes no taps.
    if (player.uID == 0) return panel;

    showPhotoWhenFetched(view.game, photo, player.uID);
    // The id is copied into the callback but the view is only referred to, so the view must
    // outlive the frame.
    if (seat != Seat::one)
        onRelease(frame, [&view, user = player.uID] { friends::openProfile(view.game, user, view); });
    return panel;
}

}  // namespace

TableStyle peerStyle(const Game& game) {
    const protocol::TableOptions& options = game.session.onlineSelectedGame;
    TableStyle style(cardZones(Layout(game.stage)));
    style.cards.face = options.face;
    style.cards.back = options.card;
    style.board = options.board;
    return style;
}

Manner peerManner(const Game& game) {
    return {.freeHand = true,
            .laysOwnHandOutTwice = false,
            .alarmSeconds = 10,
            .trumpDialogDarkness = 0.5f,
            .countersAt = {game.stage.width() - 360, 580},
            .countersLook = Counters::Look::embossed,
            .debugPanelAlpha = 1,
            .addPanel = addPanel};
}

}  // namespace brambek::table
