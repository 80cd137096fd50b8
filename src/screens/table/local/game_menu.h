#pragma once
/// The window behind a local table's menu button, which leads back to the main menu.

#include "toolkit/view.h"

namespace brambek::table {

/// The window removes itself before `onCancel`, and leaves whatever else is in `layer` alone.
void showGameMenu(View& layer, Callback onLeave, Callback onCancel);

}  // namespace brambek::table
