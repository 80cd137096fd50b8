/// Coins or crystals that fly one after another to where they are counted.
#pragma once

#include "toolkit/builder.h"

namespace brambek {

/// Every coin in the air fades away.
struct RemoveCoin {
    static constexpr std::string_view name = "removeCoin";
};

/// A money animation has run to its end.
struct CoinsTransferred {
    static constexpr std::string_view name = "coinsTransferred";
};

/// A money animation was stopped by `SceneWasChanged`.
struct CoinsTransferredSceneChanged {
    static constexpr std::string_view name = "coinsTransferredSceneChanged";
};

/// The shop or the level rewards are being left: flights and count-ups stop.
struct SceneWasChanged {
    static constexpr std::string_view name = "sceneWasChanged";
};

struct CoinFlight {
    Vec2 to;
    int delay = 0;
    float landingScale = 1;
    Callback onLanded;
};

/// `coin` flies, fades and is removed. `RemoveCoin` recalls it, and then it never lands.
void flyCoin(Game& game, Node& coin, CoinFlight flight);

struct MoneyAnimation {
    std::int64_t value = 0;
    /// The coins leave from its centre, and follow it when it moves. The centre of the screen by default.
    Handle<Node> sourceObject;
    /// On the screen; the counters of the header bar by default.
    std::optional<Vec2> endCoords;
    float startSize = 1;
    double secs = 2;
    /// Takes the place of `sourceObject`.
    std::optional<Vec2> staticStartCoords;
    bool useCrystal = false;
    /// For a caller with several runs at once: called just before this run's own `CoinsTransferred`.
    Callback onTransferred;
};

/// Runs above everything and blocks no touch. It ends with `CoinsTransferred` or `CoinsTransferredSceneChanged`.
void levelRewardsMoneyAnimation(Game& game, MoneyAnimation animation);

}  // namespace brambek
