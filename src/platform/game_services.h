/// The platform's own player accounts: Google Play Games on Android, Game Center on iOS.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brambek {

struct SignInEvent {
    static constexpr std::string_view loggedIn = "logged in";

    bool isError = false;
    /// `loggedIn`, or another step such as "showSignIn", by which the service offers its own screen.
    std::string phase;
};

struct GameServicesPlayer {
    std::string id;
    std::string name;
};

/// A listener may be called at once or later.
class GameServices {
public:
    virtual ~GameServices() = default;

    /// Starts the service and signs its player in. It may report several times in one run.
    virtual void signIn(std::function<void(const SignInEvent&)> listener) = 0;
    virtual bool isConnected() const = 0;
    virtual bool isAuthenticated() const = 0;
    /// Asks the service anew. The listener gets nothing when that fails.
    virtual void loadPlayer(std::function<void(const std::optional<GameServicesPlayer>&)> listener) = 0;
};

}  // namespace brambek
