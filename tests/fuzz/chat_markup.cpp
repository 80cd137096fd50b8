#include <cmath>

#include "base/json.h"
#include "screens/friends/markup.h"
#include "services/chat.h"
#include "tests/fuzz/check.h"
#include "tests/fuzz/harnesses.h"

namespace brambek::fuzz {

void chatMarkup(std::string_view bytes) {
    using friends::Block;
    const std::vector<Block> blocks = friends::parseMessage(bytes);
    (void)friends::messageHasTags(blocks);
    for (const Block& block : blocks) {
        check(block.kind != Block::Kind::image || !block.text.empty(), "an image without a name");
        const Vec2 box = friends::imageBox(block.size, 400);
        check(std::isfinite(box.x) && std::isfinite(box.y), "an image box that is not finite");
        check(box.x <= 400.5f && box.y <= friends::tallestImage + 0.5f, "an image box larger than its room");
    }

    // The table chat: any text, and any value of a chat message from anyone on the channel.
    (void)maskBadWords(bytes);
    (void)smileOf(bytes);
    (void)readChatMessage(Json::decode(bytes));
}

}  // namespace brambek::fuzz
