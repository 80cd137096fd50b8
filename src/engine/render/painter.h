/// The pass from the display tree to a draw list. It calls no GL, and a steady frame allocates nothing.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/brushes.h"
#include "engine/text/glyph_atlas.h"

namespace brambek {

class Group;
class Node;
class Snapshot;
class Stage;

class Painter {
public:
    explicit Painter(Stage& stage);

    /// The list is good until the tree changes. Each must be drawn, since it may hold a snapshot's only drawing.
    const DrawList& paint(PixelSize surface);
    GlyphAtlas& atlas() { return atlas_; }

private:
    struct SnapshotImage;

    void paintPasses(PixelSize surface);
    void paintNode(const Node& node, const Placement& inherited);
    void paintContent(const Node& node, const Placement& placement);
    void paintChildren(const Group& group, const Placement& placement);
    void paintSnapshot(const Snapshot& snapshot, const Placement& placement);
    void paintSnapshotPasses(const Snapshot& snapshot);
    void paintBlurPass(const Texture& from, const Texture& to, Vec2 reach);

    Stage& stage_;
    Canvas canvas_;
    GlyphAtlas atlas_;
    float viewScale_ = 1;
    float largestEm_;
    /// The snapshots that this frame draws anew.
    std::vector<const Snapshot*> stale_;
    /// Tells this painter's snapshot images from those of another, whose textures it does not have.
    std::shared_ptr<const int> identity_ = std::make_shared<const int>();
};

}  // namespace brambek
