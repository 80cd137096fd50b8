/*
 * Decides whether an advertisement may appear now and which form it takes. `start` sets timers for
 * `att` and then `init`, which loads the saved rotation, starts the advertisement service if the
 * rotation needs it, and fetches a rotation for the next run. `show` checks the time since the
 * last accepted request, moves the rotation on by one and shows or loads what the token names. The
 * time, the position and the rotation live in a small SQLite table, so they carry over between
 * runs.
 */
#include "services/showtime.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>

#include "base/numbers.h"
#include "engine/stage.h"
#include "platform/clock.h"
#include "protocol/actions/outreach.h"
#include "services/ad_policy.h"
#include "services/appmetrica.h"
#include "services/gateway.h"
#include "services/server_events.h"
#include "services/services.h"
#include "shell/config.h"
#include "shell/constants.h"
#include "shell/database.h"
#include "shell/event_dispatcher.h"
#include "shell/player.h"
#include "shell/settings.h"

namespace brambek {
namespace {

// The SELECT returns no rows. It makes the schema fail on an existing table that lacks one of
// these columns, which CREATE TABLE IF NOT EXISTS would leave as it is.
constexpr const char* schema = R"(
    CREATE TABLE IF NOT EXISTS settings (
        id INTEGER PRIMARY KEY AUTOINCREMENT, var TEXT, text TEXT, int INTEGER, date TIMESTAMP, hash TEXT);
    SELECT var, text, int, hash FROM settings LIMIT 0;
)";

constexpr std::string_view interstitialToken = "appodeal";
constexpr std::string_view videoToken = "appodeal_video";
constexpr std::string_view randomToken = "appodeal_random";
constexpr std::string_view rewardedToken = "appodeal_rewarded";

constexpr int defaultInterval = 300;
// Goes only into `adTimeInterval`, for a reply without a usable list; `interval` falls back on
// `defaultInterval`.
constexpr int intervalWithoutReply = 180;
constexpr int elite = 3;

// The rewarded token does not count: with a rotation of none of these three the service stays off,
// and rewarded videos with it.
bool startsTheService(std::string_view token) {
    return token == interstitialToken || token == videoToken || token == randomToken;
}

// True for 10, 20 and so on up to 150; 25 and 160 are not reported.
bool isRewardedMilestone(std::int64_t total) {
    return total >= 10 && total <= 150 && total % 10 == 0;
}

/// Empty unless the text is a JSON array with something in it.
std::vector<std::string> readSequence(std::string_view text) {
    std::vector<std::string> sequence;
    if (const Json list = Json::decode(text); list.isArray()) {
        // An item without text keeps its place as an empty string, so later positions do not
        // shift.
        for (const Json& item : list) sequence.push_back(item.asText().value_or(""));
    }
    return sequence;
}

}  // namespace

Showtime::Showtime(Services& services, AdService& appodeal, FirebaseAnalytics& firebaseAnalytics)
    : services_(services),
      appodeal_(appodeal),
      firebaseAnalytics_(firebaseAnalytics),
      store_(openStoreOrMemory(services.platform.files, services.problems, "showtime.db", schema)),
      random_(static_cast<std::uint64_t>(services.platform.clock.unixMs())),
      sequence_{toText(defaultInterval), std::string(interstitialToken)} {}

// Defined here because the header only declares `SQLite::Database`, and `store_` needs the whole
// type to delete it.
Showtime::~Showtime() = default;

void Showtime::start() {
    lastAdShow = services_.platform.clock.unixSeconds();
    // Tracking is asked about first because `init` passes `hasUserConsent` on to the service.
    services_.stage.timers.after(*this, 2000, [this] { att(); });
    services_.stage.timers.after(*this, 5000, [this] { init(); });
    services_.eventDispatcher.on<AdCampaignFound>(*this, [this] { applyCampaign(); });
}

void Showtime::att() {
    if (!services_.config.isIOS()) return;
    const auto take = [this](TrackingStatus status) { hasUserConsent = status == TrackingStatus::authorized; };
    const TrackingStatus status = appodeal_.trackingStatus();
    if (status == TrackingStatus::notDetermined) return appodeal_.requestTracking(ownedBy(*this, take));
    take(status);
}

void Showtime::init() {
    // An empty result leaves the built-in rotation, so `sequence_` always has the first element
    // that `interval` reads.
    if (auto saved = readSequence(read("sequence2")); !saved.empty()) sequence_ = std::move(saved);
    // Set before the service starts, since `applyCampaign` does nothing without it when the
    // service's init event arrives.
    started_ = std::ranges::any_of(sequence_, startsTheService);
    if (started_) {
        appodeal_.init(ownedBy(*this, [this](const AdEvent& event) { listener(event); }),
                       {.appKey = services_.config.appodealKey.on(services_.config.platform),
                        .supportedAdTypes = {AdType::interstitial, AdType::rewardedVideo},
                        .hasUserConsent = hasUserConsent});
    }
    services_.stage.timers.after(*this, 10, [this] { fetchSequence(); });
}

void Showtime::fetchSequence() {
    const std::string app = fmt::format("{} {} v3", appName, services_.config.platformName());
    services_.gateway.call(protocol::actions::getAdSequence, {{"is_full", 1}, {"app_name", app}, {"version", 3}})
        .listen(*this, [this](const Reply& reply) {
            if (reply.isError) return;
            // Saved for the next run only; `sequence_` stays as it is. A list starting with 120
            // sets `adTimeInterval` to 120, and an empty one to 180.
            write("sequence2", "text", reply.body);
            const auto sequence = readSequence(reply.body);
            adTimeInterval = sequence.empty() ? intervalWithoutReply : parseNumber(sequence.front());
        });
}

void Showtime::listener(const AdEvent& event) {
    fuse_listener_appwall(services_, event);
    if (event.phase == AdPhase::init) applyCampaign();
    if (event.phase == AdPhase::displayed || event.phase == AdPhase::playbackBegan) {
        services_.appmetrica.reportAdShown();
    }
}

void Showtime::applyCampaign() {
    const std::string campaign = services_.settings.getText("ad_campaign");
    if (!started_ || campaign.empty()) return;
    appodeal_.setSegmentFilter(campaign, services_.settings.getText("ad_campaign_network"));
}

std::string Showtime::show(AdRequest request) {
    const std::int64_t now = services_.platform.clock.unixSeconds();
    const double period = request == AdRequest::regular ? interval() : 1;
    // The interval must be exceeded: after a show at 1000 with 300 seconds, 1300 is still refused
    // and 1301 accepted. A forced or rewarded request is refused at 1001 and accepted at 1002.
    if (static_cast<double>(now) - parseNumber(read("lastshow")).value_or(0) <= period) return "none";

    lastAdShow = now;
    // Written before anything is known to be loaded, so a request that only starts a load uses up
    // the interval too.
    write("lastshow", "int", now);
    // A rewarded request also moves the rotation on, although its own token then replaces the
    // result.
    std::string token = nextToken();
    if (request == AdRequest::rewarded) token = rewardedToken;

    if (token == interstitialToken) showOrLoad(AdType::interstitial);
    if (token == videoToken) showOrLoad(AdType::video);
    if (token == randomToken) showOrLoad(random_.chance(0.5) ? AdType::interstitial : AdType::video);
    // Nobody has offered a reward for a turn of the rotation: it would pay the last offer's again.
    if (request == AdRequest::rewarded) showRewarded();
    return token;
}

double Showtime::interval() const {
    return parseNumber(sequence_.front()).value_or(defaultInterval);
}

/// The stored position counts from 1, where the interval stands.
std::string Showtime::nextToken() {
    constexpr int firstToken = 2;
    const int length = static_cast<int>(sequence_.size());
    const int last = parseInt(read("index")).value_or(0);
    // With three elements the positions run 2, 3, 2, 3. A stored 0, or a position at or past the
    // end of a shorter list, starts again at 2; a list with only the interval gives an empty
    // token.
    const int position = last >= firstToken && last < length ? last + 1 : firstToken;
    write("index", "int", position);
    return position <= length ? sequence_[static_cast<std::size_t>(position - 1)] : "";
}

bool Showtime::showOrLoad(AdType type) {
    if (!started_) return false;
    const bool loaded = appodeal_.isLoaded(type);
    if (loaded) {
        appodeal_.show(type);
    } else {
        appodeal_.load(type);
    }
    return loaded;
}

void Showtime::showRewarded() {
    // This tier gets the completed event without a video, and nothing is counted.
    if (services_.player.premiumType == elite) return listener({AdPhase::completed, AdType::rewardedVideo});
    if (!showOrLoad(AdType::rewardedVideo)) return;

    Settings& settings = services_.settings;
    settings.incrementSetting("rewarded_shown_total");
    if (const std::int64_t total = settings.getNumber("rewarded_shown_total"); isRewardedMilestone(total)) {
        firebaseAnalytics_.logEvent(fmt::format("rewarded_shown{}", total), {{"value", toText(total)}});
    }
}

std::string Showtime::read(const char* var) const {
    // Text goes before the number, so a variable must keep to one column: a number written beside
    // an old text would never be read. A missing row reads as "0".
    SQLite::Statement query(*store_, "SELECT COALESCE(text, int, 0) FROM settings WHERE var = ?");
    query.bind(1, var);
    return query.executeStep() ? query.getColumn(0).getString() : "0";
}

template <class Value>
void Showtime::write(const char* var, const char* column, const Value& value) {
    const auto run = [&](const std::string& sql) {
        SQLite::Statement statement(*store_, sql);
        statement.bind(1, value);
        statement.bind(2, var);
        return statement.exec();
    };
    // The table has no unique key on `var`, so the row is updated first and inserted only if none
    // was there. Both statements take the value first and the name second, as `run` binds them. A
    // column name cannot be bound, so it has to be a literal from the code.
    if (run(fmt::format("UPDATE settings SET {} = ?, hash = 'modified' WHERE var = ?", column)) == 0) {
        run(fmt::format("INSERT INTO settings ({}, var, hash) VALUES (?, ?, 'inserted')", column));
    }
}

}  // namespace brambek
