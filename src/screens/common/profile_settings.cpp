/*
 * Fills the account-settings list with two kinds of options. The display options are kept in the
 * local settings by OptionList itself, while the two rows below them talk to the server through
 * friendsAPI. Those get a box from addServerBox, and the replies come back through callbacks.
 */
#include "screens/common/profile_settings.h"

#include <array>

#include "protocol/actions/friends.h"
#include "screens/common/lobby_events.h"
#include "services/friends_api.h"
#include "shell/event_dispatcher.h"
#include "toolkit/checkbox.h"

namespace brambek {
namespace {

constexpr std::array displayOptions{
    option::checkbox("old_animaton_and_card_layout"),
    option::checkbox("turn_color_indicator"),
    option::checkbox("show_hints"),
};

/// The box is ticked by any tap, and stays so until the server says otherwise.
Checkbox& addServerBox(OptionList& list, std::string_view label, std::function<void(Checkbox&)> onTap) {
    // The handler needs the box, but addBox returns it only after taking the handler. The shared
    // pointer bridges this: it is empty at first and is filled as soon as addBox returns, before a
    // tap can come.
    const auto box = std::make_shared<Checkbox*>();
    *box = &list.addBox(label, [box, onTap](bool) {
        (*box)->setChecked(true);
        onTap(**box);
    });
    return **box;
}

void addNotificationReset(Game& game, OptionList& list) {
    addServerBox(list, protocol::resetNotificationIcon, [&game](Checkbox&) {
        // The reply handler captures only the game, so it needs nothing of the list.
        game.friendsAPI.setAction(protocol::resetNotificationIcon, game.friendsAPI,
                                  [&game] { game.eventDispatcher.dispatch(ResetNotificationIcon{}); });
    });
}

/// The row has no box until the server has told the option's state.
void addServerOption(Game& game, OptionList& list, std::string_view name) {
    // Makes the reply handler for both the first query and later changes, so the server's answer
    // decides the final tick in either case. A tap shows a tick at once, and an answer of false
    // takes it away again.
    const auto showIn = [](Checkbox& box) {
        return [&box](bool isOn) {
            box.isVisible = true;
            box.setChecked(isOn);
        };
    };
    Checkbox& box = addServerBox(list, name, [&game, name, showIn](Checkbox& tapped) {
        game.friendsAPI.changeSetting(name, tapped, showIn(tapped));
    });
    box.isVisible = false;
    game.friendsAPI.getSetting(name, box, showIn(box));
}

}  // namespace

OptionList& profileSettings(const Builder& into, Vec2 at) {
    OptionList& list = into.target().add<OptionList>(into.game, at, 625, 75, displayOptions);
    list.addOption(option::sep);
    addNotificationReset(into.game, list);
    list.addOption(option::sep);
    addServerOption(into.game, list, protocol::anonymousGiftsBan);
    return list;
}

}  // namespace brambek
