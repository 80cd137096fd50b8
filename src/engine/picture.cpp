/*
 * Keeps a picture's size in step with what it shows: a whole texture, or a frame of a sheet
 * counted from 1, with 0 for none. `natural_` is set only where no size was asked for, and
 * `followNaturalSize` later compares it with the present size to tell an untouched picture from a
 * resized one.
 */
#include "engine/picture.h"

#include <fmt/format.h>

#include "base/problems.h"
#include "engine/container.h"
#include "engine/stage.h"

namespace brambek {

Picture::Picture(Stage& stage, std::shared_ptr<Texture> texture, std::optional<Vec2> size)
    : Node(stage, NodeKind::picture), texture_(std::move(texture)) {
    if (!size) natural_ = naturalSize();
    width = size.value_or(naturalSize()).x;
    height = size.value_or(naturalSize()).y;
}

// `texture_` is declared ahead of `sheet_`, so the texture is read before the sheet is moved from.
// The frame must be set before `naturalSize` is asked.
Picture::Picture(Stage& stage, std::shared_ptr<const Sheet> sheet, int frame, std::optional<Vec2> size)
    : Node(stage, NodeKind::picture), texture_(sheet->texture), sheet_(std::move(sheet)) {
    frame_ = checkedFrame(frame);
    if (!size) natural_ = naturalSize();
    width = size.value_or(naturalSize()).x;
    height = size.value_or(naturalSize()).y;
}

const std::string& Picture::pathToImage() const {
    return texture_->path;
}

// The frame goes back to 0 together with the sheet, since `sheetFrame` looks into the sheet for
// any higher number.
void Picture::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    sheet_ = nullptr;
    frame_ = 0;
    natural_.reset();
}

const SheetFrame* Picture::sheetFrame() const {
    return frame_ > 0 ? &sheet_->frames[frame_ - 1] : nullptr;
}

// Scales each side by the ratio of the natural sizes. A frame 100 wide shown at 50 gives way to
// one 80 wide at 50 * 80 / 100 = 40. A side that was 0 is left alone, as it has no ratio.
void Picture::setFrame(int frame) {
    if (!sheet_ || frame == frame_) return;
    const Vec2 before = naturalSize();
    frame_ = checkedFrame(frame);
    const Vec2 after = naturalSize();
    if (before.x > 0) width *= after.x / before.x;
    if (before.y > 0) height *= after.y / before.y;
    if (natural_) natural_ = after;
}

bool Picture::followNaturalSize() {
    if (!natural_ || *natural_ != Vec2{width, height} || *natural_ == naturalSize()) return false;
    natural_ = naturalSize();
    width = natural_->x;
    height = natural_->y;
    return true;
}

Vec2 Picture::naturalSize() const {
    // A frame of a sheet whose picture is missing is the placeholder's size, like any missing picture.
    const SheetFrame* frame = sheetFrame();
    return frame && !texture_->isPlaceholder ? frame->sourceSize : texture_->size;
}

/// For a frame that the sheet lacks, its first one; 0 when it has none.
int Picture::checkedFrame(int frame) const {
    if (frame >= 1 && frame <= std::ssize(sheet_->frames)) return frame;
    stage().problems.report(fmt::format("missing frame {} of {}", frame, texture_->path));
    return sheet_->frames.empty() ? 0 : 1;
}

// A change is passed up through the return value, so each snapshot above the picture is
// invalidated, nested ones too.
bool followNaturalSizes(Group& root) {
    bool followed = false;
    for (const auto& child : root.children()) {
        Group* group = child->asGroup();
        const bool changed =
            group ? followNaturalSizes(*group)
                  : child->kind() == NodeKind::picture && static_cast<Picture&>(*child).followNaturalSize();
        // A snapshot is drawn again only when it is told to be.
        if (changed && child->kind() == NodeKind::snapshot) static_cast<Snapshot&>(*child).invalidate();
        // `changed` is worked out before this line, so a first hit does not keep later children
        // from being visited.
        followed = followed || changed;
    }
    return followed;
}

}  // namespace brambek
