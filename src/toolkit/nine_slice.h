/// A panel or bar of any size, whose corners keep theirs.
#pragma once

#include "toolkit/view.h"

namespace brambek {

/// Nine frames of one sheet, around the origin.
class NineSlice : public View {
public:
    NineSlice(Game& game, const FrameSpec& spec);

    void setSize(Vec2 size);

private:
    std::vector<Picture*> pieces_;
};

NineSlice& generate9Sliced(const Builder& into, const FrameSpec& spec);

}  // namespace brambek
