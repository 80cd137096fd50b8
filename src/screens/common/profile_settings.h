/// The options on the account-settings page.
#pragma once

#include "screens/common/option_list.h"

namespace brambek {

/// A list of 450 by 625 units, centred on `at`.
OptionList& profileSettings(const Builder& into, Vec2 at = {});

}  // namespace brambek
