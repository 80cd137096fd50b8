/// The scrolling column of a chat. However long it grows, only the rows in view are drawn.
#pragma once

#include "toolkit/view.h"

namespace brambek::chat {

class MessageList : public ScrollPane {
public:
    MessageList(Game& game, Vec2 at, Vec2 size);

    /// Takes charge of a child of `items` that stands in its final place.
    void track(Node& row);
    /// Moves the line `end` of `items` to the bottom edge, also while the rows do not fill the view.
    void showEnd(float end);

private:
    struct Row {
        Handle<Node> node;
        float top;
        float bottom;
    };

    void cull();

    std::vector<Row> rows_;
};

}  // namespace brambek::chat
