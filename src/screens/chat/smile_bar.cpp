/*
 * Draws smiles from the shared sheet and lines them up in a sideways scrolling bar, where each
 * picture sends its own text when released.
 */
#include "screens/chat/smile_bar.h"

#include "services/chat.h"
#include "toolkit/press.h"
#include "toolkit/sheet_loader.h"

namespace brambek::chat {
namespace {

constexpr float barHeight = 68;
constexpr float pitch = 75;
constexpr float endRoom = 100;

}  // namespace

Picture& addSmile(const Builder& into, int smile, Vec2 at) {
    return into.target().newImage(into.game.sheetLoader.sheet("smiles"), smile, at);
}

ScrollPane& addSmileBar(const Builder& into, Vec2 at, float width, std::function<void(const std::string&)> send) {
    ScrollPane& bar = into.addScrollPane({.at = at,
                                          .size = {width, barHeight},
                                          .axis = ScrollAxis::horizontal,
                                          .extent = Vec2{endRoom + pitch * smilesCount, barHeight}});
    float x = endRoom / 2;
    // The order is read once, while the bar is built, so counting a smile does not move it here.
    // The first centre stands at 50, the next at 125.
    for (const int smile : into.game.chat.smilesByUse()) {
        onRelease(addSmile(bar.items, smile, {x, barHeight / 2}), [&statistics = into.game.chat, send, smile] {
            send(smileText(smile));
            statistics.countSmile(smile);
        });
        x += pitch;
    }
    return bar;
}

}  // namespace brambek::chat
