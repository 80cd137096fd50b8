/// The tabs on top of the lobby's two boards.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "toolkit/view.h"

namespace brambek::lobby {

struct TabStripSpec {
    /// With a tab's number behind it, the picture that shows that tab selected.
    std::string_view image;
    Vec2 at;
    int tabs = 0;
    float pitch = 0;
    /// Of the area that takes a tap.
    float tabWidth = 0;
};

/// Tabs are counted from 1.
class TabStrip : public View {
public:
    /// A tap tells `onTap` at once, also on the selected tab, and selects nothing by itself.
    TabStrip(Game& game, const TabStripSpec& spec, const std::function<void(int)>& onTap);

    /// Where the tab's words go.
    View& label(int tab) const { return *tabs_.at(static_cast<std::size_t>(tab - 1)).label; }
    void select(int tab);

private:
    struct Tab {
        Picture* strip;
        View* label = nullptr;
    };
    std::vector<Tab> tabs_;
};

}  // namespace brambek::lobby
