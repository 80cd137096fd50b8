/// A picture file, or one frame of a sheet, on the screen.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/node.h"
#include "engine/paint.h"
#include "engine/sheet.h"

namespace brambek {

class Picture : public Node, public Paint {
public:
    /// Without a size, at its natural one.
    Picture(Stage& stage, std::shared_ptr<Texture> texture, std::optional<Vec2> size = {});
    Picture(Stage& stage, std::shared_ptr<const Sheet> sheet, int frame, std::optional<Vec2> size = {});

    /// Of the whole frame, trimmed margins included.
    float width = 0;
    float height = 0;
    /// Offsets that distort the quad: top left, bottom left, bottom right, top right.
    std::array<Vec2, 4> corners{};
    /// The second picture of an effect over two.
    std::shared_ptr<Texture> paint2;

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const std::string& pathToImage() const;
    /// Shows another file at the same size.
    void setTexture(std::shared_ptr<Texture> texture);

    /// Null unless it shows a frame of a sheet.
    const Sheet* sheet() const { return sheet_.get(); }
    const SheetFrame* sheetFrame() const;
    int frame() const { return frame_; }
    /// Shows another frame of its sheet, magnified as the present one is.
    void setFrame(int frame);
    /// Where it is still at the natural size that it was made at, it takes its texture's present one, which is the
    /// placeholder's once the file has turned out to be damaged in decoding. False where its size stays.
    bool followNaturalSize();

    Rect localBounds() const override { return anchored({width, height}); }
    float* animatedWidth() override { return &width; }
    float* animatedHeight() override { return &height; }

private:
    Vec2 naturalSize() const;
    int checkedFrame(int frame) const;

    std::shared_ptr<Texture> texture_;
    std::shared_ptr<const Sheet> sheet_;
    int frame_ = 0;
    /// The natural size that it was made at; nothing where it was given a size, or shows another file at the size of
    /// the first.
    std::optional<Vec2> natural_;
};

/// Has each picture under `root` follow its natural size, and draws the snapshots again that show one that did.
/// False where none did.
bool followNaturalSizes(Group& root);

}  // namespace brambek
