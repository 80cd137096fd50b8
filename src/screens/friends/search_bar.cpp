/*
 * Rebuilds the search field each time it changes form, and turns what is typed into bus events.
 * The wide form asks for the friends as soon as it is built. The narrow one is built by submit(),
 * which then sends the search itself. Either way the request goes out before ShowLoader.
 */
#include "screens/friends/search_bar.h"

#include "screens/friends/scene_events.h"
#include "shell/event_dispatcher.h"
#include "toolkit/button.h"
#include "toolkit/text_entry.h"

namespace brambek::friends {
namespace {

constexpr float rightEdge = 188;
constexpr float magnifierRoom = 50;
constexpr float textInset = 12;
constexpr std::size_t longestSearch = 23;

}  // namespace

void SearchBar::createUpdateSearch(const std::string& searchText) {
    // Cut off before the entry is removed, so that an end of editing during the removal cannot
    // start another search.
    if (entry_) entry_->ended.clear();
    removeChildren();

    const bool isNarrow = !searchText.empty();
    const float width = addPicture({.image = isNarrow ? "images/friends/search-narrow" : "images/friends/search-wide",
                                    .at = {rightEdge, 0},
                                    .anchor = anchor::right})
                            .width;
    // The text stops 50 short of the right edge and starts 12 inside the left one. A picture 376
    // wide leaves 314, centred on -19, which runs from -176 to 138.
    const float textWidth = width - magnifierRoom - textInset;
    entry_ = addTextEntry({.placeholder = "Search",
                           .placeholderText = translate("Search") + "...",
                           .at = {rightEdge - magnifierRoom - textWidth / 2, 0},
                           .size = {textWidth, 54},
                           .fontSize = 24,
                           .color = Color::hex(0xAA8B66),
                           .maxLength = longestSearch});
    entry_->setText(searchText);
    entry_->ended.connect(*this, [this] { submit(); });
    addButton({.image = "images/friends/search-icon", .at = {rightEdge - 30, 0}, .silent = true}, [this] { submit(); });

    if (isNarrow) {
        addButton({.image = "images/friends/back-icon", .at = {26 - rightEdge, 0}, .silent = true},
                  [this] { createUpdateSearch(); });
    } else {
        game.eventDispatcher.dispatch(GetFriendsList{});
        game.eventDispatcher.dispatch(ShowLoader{ShowLoader::found_users});
    }
}

void SearchBar::submit() {
    // A copy, because the rebuild below removes the entry that the text came from.
    const std::string searchText = entry_->text();
    if (searchText.empty()) return;
    createUpdateSearch(searchText);
    game.eventDispatcher.dispatch(SearchFriends{searchText});
    game.eventDispatcher.dispatch(ShowLoader{ShowLoader::found_users});
}

}  // namespace brambek::friends
