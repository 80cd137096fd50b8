/// The shop's framed panel: a strip of five tabs, and the content of the active one.
#pragma once

#include <string>

#include "screens/shop/free_coins.h"

namespace brambek::shop {

/// Its origin is the centre of the screen.
class ShopWindow : public View {
public:
    /// `defaultTab` is one of `shopTab`, and `defAppTab` the category on which the appearance tab opens.
    ShopWindow(Game& game, std::string_view defaultTab, std::string defAppTab);

    /// Builds that tab's content anew, even if it is the one shown.
    void setActiveTabExt(std::string_view tabName);

private:
    struct TabLooks {
        std::string_view key;
        Node* active;
        Node* inactive;
    };

    void showTabs();
    void setActiveTab(std::string_view tabName);
    void showContent(std::string_view tabName);
    void showPremium();

    std::string defAppTab_;
    TabHost host_;
    FreeCoins freeCoins_;
    std::vector<TabLooks> tabs_;
    View* content_ = nullptr;
};

}  // namespace brambek::shop
