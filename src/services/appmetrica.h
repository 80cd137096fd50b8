#pragma once
/// The analytics client: it turns the game's many usage events into the few that are reported.

#include <cstdint>
#include <string_view>

#include "base/form.h"
#include "base/signal.h"
#include "shell/local_log.h"

namespace brambek {

struct Shell;

/// Both analytics services write here, in the caches folder. Nothing leaves the device.
inline constexpr std::string_view analyticsLogName = "analytics.log";

/// The second analytics service, which only Android has. It takes any event.
class FirebaseAnalytics {
public:
    explicit FirebaseAnalytics(Shell& shell);

    void logEvent(std::string_view name, const Form& params) const;

    Signal<std::string_view, const Form&> logged;

private:
    bool available_;
    LocalLog log_;
};

/// Nothing is counted or reported before `init`, nor on a platform without a key.
class Appmetrica : public Owner {
public:
    Appmetrica(Shell& shell, FirebaseAnalytics& firebaseAnalytics);

    /// Must run before the default settings are written: a stored `user_id` marks a player of an older version.
    void init();

    /// A new match has begun.
    void reportGameStart();
    void reportAdShown();

private:
    void hookFirebase();
    void logEvent(std::string_view name, const Form& params);
    void reportGameEnd(std::string_view result);
    void reportEvent(std::string_view name, const Form& params = {}) const;
    std::int64_t raise(std::string_view counter);
    FormField cohort() const;

    Shell& shell_;
    FirebaseAnalytics& firebaseAnalytics_;
    LocalLog log_;
    bool active_ = false;
    bool legacy_ = false;
};

}  // namespace brambek
