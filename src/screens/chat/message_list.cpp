#include "screens/chat/message_list.h"

namespace brambek::chat {
namespace {

constexpr int scrollTime = 200;

}  // namespace

MessageList::MessageList(Game& game, Vec2 at, Vec2 size) : ScrollPane(game, {.size = size, .extent = size}) {
    moveTo(at);
    items.y = size.y;
    scrolled.connect(*this, [this](ScrollPhase) { cull(); });
}

void MessageList::track(Node& row) {
    const Rect box = row.localBounds();
    rows_.push_back({row, row.y + box.top, row.y + box.bottom});
    row.isVisible = false;
}

// A short list is lowered within the content, so that a drag does not make it spring to the top.
void MessageList::showEnd(float end) {
    items.cancelTransitions();
    items.animate(
        {.time = scrollTime, .y = std::max(height - end, 0.0f), .easing = Easing::inOutQuad, .onUpdate = [this](float) {
             cull();
         }});
    setExtent(Vec2{width, end});
    scrollToEnd(scrollTime);
}

void MessageList::cull() {
    const float top = -contentPosition().y - items.y;
    for (const Row& row : rows_) {
        if (row.node) row.node->isVisible = row.bottom > top && row.top < top + height;
    }
}

}  // namespace brambek::chat
