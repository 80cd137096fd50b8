/// The pages of the login window, one at a time, and the ways between them.
#pragma once

#include "toolkit/view.h"

namespace brambek::account {

/// A page owns its requests' listeners and its timer, so nothing happens for one that was left.
class LoginPages : public View {
public:
    explicit LoginPages(Game& game);

    /// The current login if there is one, and else the sign-in page.
    void showFirstPage();
    void bodyRegister();

private:
    enum class ReturnTo { authorized, registration, login };

    void bodySignIn(std::string_view title = "auth_have_an_account");
    void bodyAuthorized();
    void bodyChangePassword();
    void bodyRemindPassword();
    void bodyActionSuccessful(std::string_view titleKey, ReturnTo returnToPage, bool attention = false);

    View& turnPage();
};

}  // namespace brambek::account
