/*
 * Turns a table's options into three groups of pictures and labels on the page. The notes are
 * first gathered as translation keys and then laid out, because their number decides the grid and
 * the scale. The bet stands at the bottom left, and the rule pictures run inwards from the bottom
 * right. Half the stage's width gives the distance from the origin to either side.
 */
#include "screens/lobby/table_summary.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/strings.h"
#include "engine/stage.h"
#include "screens/chat/chat_panel.h"
#include "screens/lobby/option_pictures.h"
#include "toolkit/formats.h"
#include "toolkit/view.h"

namespace brambek::lobby {
namespace {

constexpr float notesLine = 176;
constexpr float noteRowHeight = 60;
constexpr std::size_t longNote = 40;
constexpr float narrowAspect = 1.6f;
constexpr float bottomLine = 322;
constexpr float bottomMargin = 24;

/// The notes keep this far from either edge, so that they clear the frame of a closed chat on the right.
constexpr float notesMargin = chat::closedFrameWidth + 14;

// `pitch` runs from centre to centre and must exceed `plateWidth`, or neighbours overlap: the wide
// grid leaves a gap of 6, the narrow one 4.
struct NoteGrid {
    int columns;
    float pitch;
    float plateWidth;
    std::string_view plate;
};
constexpr NoteGrid wideNotes{3, 330, 324, "images/search/note-wide"};
constexpr NoteGrid narrowNotes{4, 278, 274, "images/search/note"};

struct Note {
    std::string key;
    /// The key of what stands before it, with a colon.
    std::string_view subject{};
};

// The order here is the order on the screen. The shuffle and lucy notes are added whatever the
// options say, so the layout never meets an empty list.
std::vector<Note> notesOn(const protocol::TableOptions& options) {
    std::vector<Note> notes;
    if (options.disableChat) notes.push_back({"chat_disabled"});
    if (options.hideScore) notes.push_back({"score_hidden"});
    notes.push_back({"deck_shuffle" + toText(options.deckSortType)});
    notes.push_back({"lucy_setting" + toText(options.lucySetting), "lucy"});
    if (options.oldMode) notes.push_back({"old_mode"});
    if (options.hideRemainingCards) notes.push_back({"hide_remaining_cards"});
    if (options.randomSeating) notes.push_back({"random_seating"});
    // The keys count from one and the array from zero, so `retakes[0]` shows "retake_type_short1".
    for (std::size_t rule = 0; rule < options.retakes.size(); ++rule) {
        if (options.retakes[rule]) notes.push_back({"retake_type_short" + toText(rule + 1), "retakes"});
    }
    return notes;
}

void addNote(const Builder& into, const Note& note, const NoteGrid& grid, Vec2 at) {
    const std::string subject = note.subject.empty() ? "" : into.translate(note.subject) + ": ";
    const std::string text = subject + into.translate(note.key);
    // Forty characters still go on one line at the larger size; one more brings the smaller size
    // and wrapping.
    const bool isLong = utf8Length(text) > longNote;
    const float width = grid.pitch - 52;
    into.addPicture({.image = grid.plate, .at = at});
    into.addLabel({.key = note.key,
                   .text = text,
                   .at = at,
                   .size = isLong ? 21 : 29.5f,
                   .font = BEBASBOLD,
                   .maxWidth = width,
                   .wrapWidth = isLong ? width : 0});
}

void addNotes(const Builder& page, const std::vector<Note>& notes) {
    const int count = static_cast<int>(notes.size());
    // Six notes fill two wide rows. A seventh switches to the narrow grid, where seven make rows
    // of four and three.
    const bool areMany = count > 2 * wideNotes.columns;
    const NoteGrid& grid = areMany ? narrowNotes : wideNotes;
    const int rows = (count + grid.columns - 1) / grid.columns;
    // Centres a row or column on zero: a total of 3 gives -1, 0 and 1, and a total of 2 gives -0.5
    // and 0.5.
    const auto fromMiddle = [](int index, int total) { return static_cast<float>(2 * index + 1 - total) / 2; };

    View& block = page.addView({0, notesLine});
    const Stage& stage = page.game.stage;
    // From the middle to the outer edge of the fullest row: three wide notes give 2 * 330 / 2 +
    // 162 = 492.
    const float halfWidth = (std::min(count, grid.columns) - 1) * grid.pitch / 2 + grid.plateWidth / 2;
    const float aspectScale = areMany && stage.width() <= narrowAspect * stage.height() ? 0.9f : 1;
    // The smaller scale wins, so the block never grows beyond its design and still shrinks when a
    // row would pass the margins.
    block.setScale(std::min(aspectScale, (stage.width() / 2 - notesMargin) / halfWidth));
    for (int index = 0; const Note& note : notes) {
        const int row = index / grid.columns;
        // A short last row is centred by its own length. `index` moves on in the next line, after
        // its last use.
        const int inRow = std::min(grid.columns, count - row * grid.columns);
        const int column = index++ % grid.columns;
        addNote(block, note, grid, {fromMiddle(column, inRow) * grid.pitch, fromMiddle(row, rows) * noteRowHeight});
    }
}

void addBet(const Builder& page, std::int64_t bet) {
    View& plate = page.addView({bottomMargin - page.game.stage.width() / 2, bottomLine});
    plate.addPicture({.image = "images/search/bet", .anchor = anchor::left});
    plate.addLabel({.key = "bet", .at = {112, -20}, .size = 20, .font = PTSERIF, .anchor = anchor::left});
    plate.addLabel({.text = spare_number(bet),
                    .at = {112, 13},
                    .size = 44,
                    .font = BEBASBOLD,
                    .color = ink::gold,
                    .anchor = anchor::left,
                    .maxWidth = 190});
}

void addRules(const Builder& page, const protocol::TableOptions& options) {
    constexpr float pitch = 100;
    constexpr float scale = 0.88f;
    // The first picture stands half a pitch inside the margin: on a stage 1280 wide it is at 640 -
    // 24 - 50 = 566, and the next at 466. Without a trump the others move up into its place.
    Vec2 at{page.game.stage.width() / 2 - bottomMargin - pitch / 2, bottomLine};
    if (options.trump() != 0) {
        page.addSheetFrame("masti", "trump-" + suitName(options.trump()) + "-checked", at).setScale(1.2f);
        at.x -= pitch;
    }
    for (const std::string& image :
         {cupPicture(options.pointsToWin), firstCardPicture(page.game.translation, options.firstTurn),
          deckPicture(options.cards)}) {
        page.addPicture({.image = image, .at = at, .scale = scale});
        at.x -= pitch;
    }
}

}  // namespace

void addTableSummary(const Builder& page, const protocol::TableOptions& options) {
    addNotes(page, notesOn(options));
    addBet(page, options.bet);
    addRules(page, options);
}

}  // namespace brambek::lobby
