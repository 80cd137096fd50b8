/*
 * Lays nine pictures out as a three by three grid around the origin. The corners keep their scale,
 * the edges stretch along one axis and the middle along both. The constructor creates the pieces
 * and `setSize` places them.
 */
#include "toolkit/nine_slice.h"

#include "toolkit/sheet_loader.h"

namespace brambek {
namespace {

constexpr std::size_t pieceCount = 9;

struct Span {
    float center;
    float scale;
};

/// The three columns, or the three rows, of a frame that is `total` across.
std::array<Span, 3> divide(float total, float first, float middle, float last) {
    // With a total of 100 and parts of 20, 10 and 30, the centres are -40, -5 and 35, and the
    // middle is stretched 5 times.
    return {{{(first - total) / 2, 1}, {(first - last) / 2, (total - first - last) / middle}, {(total - last) / 2, 1}}};
}

}  // namespace

NineSlice::NineSlice(Game& game, const FrameSpec& spec) : View(game) {
    moveTo(spec.at);
    const auto sheet = game.sheetLoader.sheet(spec.image);
    // With another number of frames the panel stays empty, and `setSize` does nothing.
    if (sheet->frames.size() != pieceCount) return;
    for (int frame = 1; pieces_.size() < pieceCount; ++frame) {
        pieces_.push_back(&newImage(sheet, frame));
        pieces_.back()->alpha = spec.alpha;
    }
    // A side margin replaces the given width by the stage's width less the margin on both sides.
    setSize({spec.sideMargin ? game.stage.width() - 2 * *spec.sideMargin : spec.size.x, spec.size.y});
}

void NineSlice::setSize(Vec2 size) {
    if (pieces_.empty()) return;
    // The top row sets the column widths and the left column the row heights, so the frames must
    // run row by row and match in size.
    const auto columns = divide(size.x, pieces_[0]->width, pieces_[1]->width, pieces_[2]->width);
    const auto rows = divide(size.y, pieces_[0]->height, pieces_[3]->height, pieces_[6]->height);
    for (std::size_t i = 0; i < pieceCount; ++i) {
        const Span column = columns[i % 3];
        const Span row = rows[i / 3];
        pieces_[i]->moveTo({column.center, row.center});
        pieces_[i]->xScale = column.scale;
        pieces_[i]->yScale = row.scale;
    }
}

NineSlice& generate9Sliced(const Builder& into, const FrameSpec& spec) {
    return into.target().add<NineSlice>(into.game, spec);
}

}  // namespace brambek
