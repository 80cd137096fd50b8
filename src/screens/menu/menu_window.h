/// The menu's own windows come and go more slowly than other dialogs.
#pragma once

#include "toolkit/dialog.h"

namespace brambek::menu {

inline constexpr DialogSpec menuWindow{.darkness = 0.5f, .fadeTime = 400};
inline constexpr Color headingColor = Color::hex(0xBF9D6E);

}  // namespace brambek::menu
