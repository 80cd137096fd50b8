/// The search for players. It is wide above the list of friends, and narrow, with a way back, above its results.
#pragma once

#include "toolkit/view.h"

namespace brambek::friends {

class SearchBar : public View {
public:
    using View::View;

    /// Without a text this is the wide form, which asks for the list of friends.
    void createUpdateSearch(const std::string& searchText = {});

private:
    void submit();

    Handle<TextEntry> entry_;
};

}  // namespace brambek::friends
