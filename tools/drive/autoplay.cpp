/*
 * Plays a table by touch, as a person would, by sending pointer events to the client. After each
 * frame the player checks whether the table waits for a choice, lets a number of such frames pass
 * in a row, and then picks at random among the answers or cards on offer. An open question comes
 * before any card.
 */
#include "tools/drive/autoplay.h"

#include <ranges>

#include "screens/table/view/table_view.h"
#include "screens/table/view/windows.h"
#include "tools/drive/table_sight.h"
#include "tools/drive/world.h"

namespace brambek::drive {
namespace {

/// The frontmost window that waits for an answer.
const table::TableWindow* openQuestion(const table::TableView& view) {
    // The layers are searched from the front, and their children from the last, which is drawn on
    // top. Windows without answers are passed over.
    for (const Group* layer : {&view.over9000Layer, &view.popupLayer}) {
        for (const auto& child : layer->children() | std::views::reverse) {
            const auto* window = dynamic_cast<const table::TableWindow*>(child.get());
            if (window && !window->answers.empty()) return window;
        }
    }
    return nullptr;
}

class Autoplayer {
public:
    /// It draws from a copy of the game's generator, so that it shifts none of the game's own draws.
    Autoplayer(Client& client, int thinkingFrames)
        : client_(client), thinkingFrames_(thinkingFrames), random_(Random(client.game().random).fork()) {}

    void operator()() {
        // This has to be checked first, as a client that has failed to start has no game to ask.
        const bool awake = client_.isRunning() && !client_.stage().isSuspended();
        const table::InspectableTable* table = awake ? shownTable(client_.game()) : nullptr;
        if (!table || !isAwaited(*table)) {
            framesThought_ = 0;
        } else if (++framesThought_ >= thinkingFrames_ && !client_.isTouching()) {
            framesThought_ = 0;
            act(*table);
        }
    }

private:
    static bool isAwaited(const table::InspectableTable& table) {
        const table::TableView& view = table.tableView();
        return openQuestion(view) || !view.input.pickable().empty() || !table.playableCards().empty();
    }

    void act(const table::InspectableTable& table) {
        const table::TableView& view = table.tableView();
        if (const table::TableWindow* question = openQuestion(view)) {
            const Node& answer = *random_.pick(question->answers);
            const Vec2 point = answer.screenBounds().center();
            // If something covers the answer nothing is touched, and the next try comes after
            // another full pause.
            if (reaches(answer, point)) touch(point, point);
            return;
        }
        // Cards to pick are tapped, while cards to play are dragged to the centre.
        const bool picks = !view.input.pickable().empty();
        const rules::CardList cards = (picks ? view.input.pickable() : table.playableCards()).list();
        const rules::Card card = random_.pick(cards);
        const std::optional<Vec2> point = uncoveredPoint(view, card);
        if (point && reaches(view.cards[card].face(), *point)) touch(*point, picks ? *point : view.layout.center());
    }

    /// All within one frame, so that it never gets in the way of the script's own finger.
    void touch(Vec2 from, Vec2 to) {
        client_.input({InputEvent::Kind::pointerDown, from.x, from.y});
        if (from != to) client_.input({InputEvent::Kind::pointerMove, to.x, to.y});
        client_.input({InputEvent::Kind::pointerUp, to.x, to.y});
    }

    Client& client_;
    int thinkingFrames_;
    Random random_;
    int framesThought_ = 0;
};

}  // namespace

void setAutoplay(World& world, Client& client, bool on, int thinkingFrames) {
    // Dropping the old player first means that switching on twice leaves one player, with the new
    // pause.
    client.autoplay.reset();
    if (on) world.framed.connect(client.autoplay, Autoplayer(client, thinkingFrames));
}

}  // namespace brambek::drive
