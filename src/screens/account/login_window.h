/// The window of the e-mail login, which also holds the account settings.
#pragma once

namespace brambek {
struct Game;
}

namespace brambek::account {

enum class LoginAction { login, profile_settings };

namespace popupsLogin {

/// It shows at once. Its side menu leads back to the profile window; its close button does not.
void mainLogin(Game& game, LoginAction action = LoginAction::login);

}  // namespace popupsLogin
}  // namespace brambek::account
