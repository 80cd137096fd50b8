/// The chosen card faces, card back and table in three titled frames, which lead to the collection.
#pragma once

#include <vector>

#include "shell/catalogue.h"
#include "toolkit/view.h"

namespace brambek::setup {

/// The middle frame is at the origin. They show the settings `face`, `card` and `board`, and follow the collection.
class AppearancePreviews : public View {
public:
    /// The frames are 130 by 112 units, with their titles 78 above their centres; scale the whole for others.
    AppearancePreviews(Game& game, Vec2 at, float spacing);

private:
    struct Preview {
        VisualType type;
        Clip* window;
    };

    void addPreview(VisualType type, std::string_view title, float x);
    void updateCustomization();

    std::vector<Preview> previews_;
};

}  // namespace brambek::setup
