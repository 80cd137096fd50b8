/// The game services of a machine that has none: their one player is named in the configuration.
#pragma once

#include <utility>

#include "platform/game_services.h"

namespace brambek {

/// Without a player id they are off, and every sign-in fails.
class ConfiguredGameServices final : public GameServices {
public:
    explicit ConfiguredGameServices(GameServicesPlayer player) : player_(std::move(player)) {}

    void signIn(std::function<void(const SignInEvent&)> listener) override {
        signedIn_ = !player_.id.empty();
        listener({.isError = !signedIn_, .phase = std::string(signedIn_ ? SignInEvent::loggedIn : "unavailable")});
    }

    bool isConnected() const override { return signedIn_; }
    bool isAuthenticated() const override { return signedIn_; }

    void loadPlayer(std::function<void(const std::optional<GameServicesPlayer>&)> listener) override {
        listener(signedIn_ ? std::optional(player_) : std::nullopt);
    }

private:
    GameServicesPlayer player_;
    bool signedIn_ = false;
};

}  // namespace brambek
