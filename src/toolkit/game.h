/// All that a screen may use of one running game. Include the headers of the members you touch.
#pragma once

#include "services/services.h"

namespace brambek {

class CustomEffects;
class RewardsFlight;
class SheetLoader;

struct Game : Services {
    SheetLoader& sheetLoader;
    CustomEffects& customEffects;
    RewardsFlight& rewardsFlight;
};

}  // namespace brambek
