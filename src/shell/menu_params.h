#pragma once
/// What the scene "menu" can be shown with.

namespace brambek {

struct MenuParams {
    /// Only the entry that follows the intro sets it, so it is true once in a run.
    bool fromIntro = false;
};

}  // namespace brambek
