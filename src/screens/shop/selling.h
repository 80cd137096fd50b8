/// The one way in which a window sells something for money.
#pragma once

#include <cstdint>
#include <string>

#include "base/lifetime.h"

namespace brambek {
struct Game;
}

namespace brambek::shop {

/// A hook may run after its window has gone: wrap what refers to a node in `ownedBy`.
struct Sale {
    /// A short product name.
    std::string product;
    /// What the player buys, for the web payment's page and receipt.
    std::string description{};
    /// A JSON text, which goes with the web payment's invoice and comes back in `UnattendedPurchase`.
    std::string additional{};
    /// What a pack holds.
    std::int64_t amount = 0;
    /// The app store has taken the money. It tells nobody of a failure.
    Callback onPurchased{};
    /// The web payment has taken it, and the server has credited the goods.
    Callback onWebPaid{};
    Callback onWebFailed{};
};

bool isWebPaymentOffered(const Game& game);

/// Starts the store's purchase, or lets the player choose between it and the web payment where that is offered.
void sell(Game& game, const Sale& sale);
/// For what the web payment does not sell.
void sellInStore(Game& game, const Sale& sale);

}  // namespace brambek::shop
