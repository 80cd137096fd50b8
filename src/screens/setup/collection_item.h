/// One face, back or table in a slider of the collection.
#pragma once

#include "shell/catalogue.h"
#include "toolkit/view.h"

namespace brambek {
class CardTile;
}

namespace brambek::setup {

/// Its tablet of stars lies at the origin.
class CollectionItem : public View {
public:
    CollectionItem(Game& game, const Visual& visual, bool isNew, Callback onChoose);

    /// A selected item is no longer new.
    void setSelected(bool selected);

    const int id;

private:
    void showWholeBack();
    void addEye();

    CardTile& tile_;
    /// What shows only while it is selected.
    std::vector<Node*> marks_;
    Handle<Picture> ribbon_;
};

}  // namespace brambek::setup
