#pragma once
/// The advertisement scheduler: it keeps requests apart and takes their form from a rotation that the server supplies.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/lifetime.h"
#include "base/random.h"
#include "platform/ads.h"

namespace SQLite {
class Database;
}

namespace brambek {

class FirebaseAnalytics;
struct Services;

enum class AdRequest {
    regular,   ///< The rotation's next advertisement, if the rotation's interval has passed.
    forced,    ///< The same, after more than a second.
    rewarded,  ///< A rewarded video, after more than a second.
};

/// Screens go through services/ad_policy.h.
class Showtime : public Owner {
public:
    Showtime(Services& services, AdService& appodeal, FirebaseAnalytics& firebaseAnalytics);
    ~Showtime();

    /// Asks about tracking after two seconds, and starts the advertisement service after five.
    void start();

    /// The token that was acted on, or "none" when it is too soon. An advertisement that is not loaded is only
    /// asked for, never waited for.
    std::string show(AdRequest request);

    /// When the last request was accepted, or else when the game started; in seconds since 1970.
    std::int64_t lastAdShow = 0;
    /// The server's interval in seconds, once it has answered in this run. The scheduler follows it from the next.
    std::optional<double> adTimeInterval;
    bool hasUserConsent = false;

private:
    void att();
    void init();
    void fetchSequence();
    void listener(const AdEvent& event);

    double interval() const;
    std::string nextToken();
    bool showOrLoad(AdType type);
    void showRewarded();
    void applyCampaign();

    std::string read(const char* var) const;
    template <class Value>
    void write(const char* var, const char* column, const Value& value);

    Services& services_;
    AdService& appodeal_;
    FirebaseAnalytics& firebaseAnalytics_;
    std::unique_ptr<SQLite::Database> store_;
    Random random_;
    /// The least seconds between two regular interstitials, and then the tokens.
    std::vector<std::string> sequence_;
    bool started_ = false;
};

}  // namespace brambek
