#pragma once
/// The actions about card faces, backs and table boards.

#include "protocol/action.h"

namespace brambek::protocol::actions {

inline constexpr Action getUserCardsWDict{"getUserCardsWDict", mainGateway, {"userid"}};
inline constexpr Action getCardData{"getCardData", mainGateway, {"id"}, signsNothing, anonymous};
inline constexpr Action getUserNewCard{"getUserNewCard", globalUsersGateway, {"userid"}};

}  // namespace brambek::protocol::actions
