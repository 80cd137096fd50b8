#pragma once
/// The exchange by which the device makes itself known to the server, trying one base address after another.

#include <optional>
#include <string_view>

#include "base/lifetime.h"
#include "protocol/action.h"

namespace brambek {

struct Reply;
struct Services;

/// Every exchange ends with the bus event `CheckConnectionResult`, whatever the replies are.
class UserInitialisation : public Owner {
public:
    explicit UserInitialisation(Services& services) : services_(services) {}

    /// Starts an exchange, in the place of one that is running. `clearCounter` gives it every address to try again.
    void initGetUserData(bool clearCounter = false);

    /// Sends the device's push token, when it has one.
    void updatePushToken();
    /// Reports where the install came from, once for each user id.
    void sendRefererAndAID();
    /// Sets the timers of the reports that follow the start.
    void scheduleReports();

private:
    void onNewID(const Reply& reply);
    void onUserChecked(const Reply& reply);
    void adoptUserID(protocol::UserID id);
    void askPlayerInfo(const protocol::Action& action, std::string_view country, bool withAppVersion);
    void onPlayerInfo(const Reply& reply);
    void preferRegionalAddress();
    void succeed();
    void tryNextAddress();
    bool incrementBaseDomain();

    Services& services_;
    /// Owns the requests of the running exchange.
    Scope exchange_;
    int baseDomainChangeTries_ = 0;
};

}  // namespace brambek
