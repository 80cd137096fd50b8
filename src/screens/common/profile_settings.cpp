#include "screens/common/profile_settings.h"

#include <array>

namespace brambek {
namespace {

constexpr std::array displayOptions{
    option::checkbox("old_animaton_and_card_layout"),
    option::checkbox("turn_color_indicator"),
    option::checkbox("show_hints"),
};

}  // namespace

OptionList& profileSettings(const Builder& into, Vec2 at) {
    OptionList& list = into.target().add<OptionList>(into.game, at, 625, 75, displayOptions);
    return list;
}

}  // namespace brambek
