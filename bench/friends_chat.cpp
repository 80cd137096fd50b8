/// One frame of scrolling through a long conversation, up to the list of what is to be drawn.

#include <benchmark/benchmark.h>

#include "engine/render/painter.h"
#include "screens/friends/chat_tab.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/world.h"

namespace brambek {
namespace {

UserChat longChat() {
    constexpr std::string_view texts[] = {"Сыграем партию-другую после ужина?", "smile-4",
                                          "Good game![url=https://example.org/]The rules[/url]"};
    UserChat chat{.id = 7, .messages = std::vector<ChatMessage>()};
    // Message 1 gets 8 in its second field and the text "smile-4", message 2 gets 7 and the text
    // with the link, so neighbours differ in both.
    for (int id = 1; id <= 500; ++id) {
        chat.messages->push_back({id, 7 + id % 2, std::string(texts[id % 3]), {"02.06.2025", "12:00"}});
    }
    return chat;
}

void ChatScroll(benchmark::State& state) {
    const TemporaryFolder home;
    const auto world = drive::World::start({.launch = {FolderPaths::under(home.path(), installedResourceFolder())}});
    if (!world) return state.SkipWithError("the game did not start");
    Game& game = (*world)->client(1).game();
    auto& tab = game.stage.root().add<friends::ChatTab>(game, longChat(), "Bob");
    tab.x = game.stage.center().x;
    (*world)->wait(500);

    ScrollView* list = nullptr;
    // Keeps the first child that is a message list: the cast gives null for other children, and
    // once `list` is set the later ones are passed over.
    for (const auto& child : tab.children()) list = list ? list : dynamic_cast<chat::MessageList*>(child.get());
    Painter painter(game.stage);
    for ([[maybe_unused]] auto iteration : state) {
        // The wheel moves the list by one step in each iteration. At position 0 it is sent back to
        // the end first, so that however many iterations run, there is still conversation to
        // scroll through.
        if (list->contentPosition().y == 0) list->scrollToEnd();
        list->takeWheel({0, 1});
        game.stage.frame();
        benchmark::DoNotOptimize(painter.paint({1366, 768}).quads.data());
    }
}
BENCHMARK(ChatScroll)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brambek
