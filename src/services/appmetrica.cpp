/*
 * Condenses the stream of usage events into a few lines in a local log. Events arrive by two
 * signals, from the shell's analytics and from `FirebaseAnalytics`, and meet in
 * `Appmetrica::logEvent`, which translates match starts and ends, lets numbered rewarded events
 * through and drops the rest. Counters kept in the settings decide when a milestone is reported.
 * `init` connects the signals and loads the cohort, so it has to come before the events.
 */
#include "services/appmetrica.h"

#include <fmt/core.h>

#include <algorithm>

#include "shell/analytics.h"
#include "shell/config.h"
#include "shell/settings.h"
#include "shell/shell.h"

namespace brambek {
namespace {

constexpr int SESSION_TIMEOUT = 120;
constexpr int GAMES_MILESTONE = 10;
constexpr int ADS_MILESTONE = 5;

struct GameEnd {
    std::string_view name;
    std::string_view result;
};
// Three event names become one reported event, `game_finished`, that differs only in its result:
// "youLose" is reported with result=lose.
constexpr GameEnd GAME_END_EVENTS[] = {{"youWin", "win"}, {"youLose", "lose"}, {"level_end", "offline"}};
constexpr std::string_view gameStartEvent = "level_start";

// Digits must follow the prefix, and nothing else: "rewarded_shown5" passes, while
// "rewarded_shown" and "rewarded_shown_x" do not.
bool passesThrough(std::string_view name) {
    constexpr std::string_view prefix = "rewarded_shown";
    if (!name.starts_with(prefix)) return false;
    name.remove_prefix(prefix.size());
    return !name.empty() && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
}

std::string eventLine(std::string_view service, std::string_view name, const Form& params) {
    std::string line = fmt::format("{} {}", service, name);
    for (const FormField& field : params.fields()) line += fmt::format(" {}={}", field.name, field.value);
    return line;
}

}  // namespace

FirebaseAnalytics::FirebaseAnalytics(Shell& shell)
    : available_(shell.config.isAndroid()), log_(shell.platform, analyticsLogName) {}

void FirebaseAnalytics::logEvent(std::string_view name, const Form& params) const {
    // Without the service nothing is emitted either, so `Appmetrica` hears no events by this
    // route.
    if (!available_) return;
    log_.write(eventLine("firebase", name, params));
    logged.emit(name, params);
}

Appmetrica::Appmetrica(Shell& shell, FirebaseAnalytics& firebaseAnalytics)
    : shell_(shell), firebaseAnalytics_(firebaseAnalytics), log_(shell.platform, analyticsLogName) {}

void Appmetrica::init() {
    // The `active_` test also keeps a second call from connecting the signals twice, which would
    // count each game double.
    if (active_ || shell_.config.appmetricaKey.on(shell_.config.platform).empty()) return;
    active_ = true;

    Settings& settings = shell_.settings;
    const auto userID = settings.getSetting("user_id");
    // Must be read before the transaction below writes the same setting, or no activation would
    // ever look like the first.
    const bool firstActivation = !settings.getSetting("appmetrica_activated");
    const bool asUpdate = firstActivation && userID;
    log_.write(fmt::format("appmetrica activate asUpdate={:d} userProfileID={} sessionTimeout={}", asUpdate,
                           userID.value_or(""), SESSION_TIMEOUT));
    settings.transaction([&] {
        settings.setSetting("appmetrica_activated", 1);
        // Only the first activation chooses the cohort. Later runs keep the stored flag, whatever
        // `user_id` holds by then.
        if (firstActivation) settings.setSetting("appmetrica_legacy", asUpdate ? 1 : 0);
    });
    legacy_ = settings.isOn("appmetrica_legacy");

    shell_.analytics.logged.connect(*this, [this](std::string_view name) { logEvent(name, {}); });
    hookFirebase();
}

void Appmetrica::hookFirebase() {
    firebaseAnalytics_.logged.connect(*this, [this](auto name, const Form& params) { logEvent(name, params); });
}

void Appmetrica::logEvent(std::string_view name, const Form& params) {
    if (name == gameStartEvent) return reportGameStart();
    for (const GameEnd& end : GAME_END_EVENTS) {
        if (name == end.name) return reportGameEnd(end.result);
    }
    if (!passesThrough(name)) return;
    Form merged{cohort()};
    for (const FormField& field : params.fields()) merged.set(field.name, field.value);
    reportEvent(name, merged);
}

void Appmetrica::reportGameStart() {
    // The order of the tests matters: nothing is counted while inactive, but a legacy player's
    // start is counted although it is not reported.
    if (active_ && raise("am_games_started") == 1 && !legacy_) reportEvent("first_game_start");
}

void Appmetrica::reportGameEnd(std::string_view result) {
    // Needs no test of `active_`, since it is reached only through the signals that `init`
    // connects.
    reportEvent("game_finished", {{"result", std::string(result)}, cohort()});
    const std::int64_t played = raise("am_games_played");
    // The counter starts with this client, so a legacy player's first counted game need not be the
    // first one played. The milestone below goes to both cohorts.
    if (played == 1 && !legacy_) reportEvent("first_game");
    if (played == GAMES_MILESTONE) reportEvent(fmt::format("games_{}", GAMES_MILESTONE), {cohort()});
}

void Appmetrica::reportAdShown() {
    // Equality makes the milestone fire once: the fifth ad reports "ads_5", the sixth nothing.
    if (!active_ || raise("am_ads_shown") != ADS_MILESTONE) return;
    reportEvent(fmt::format("ads_{}", ADS_MILESTONE), {cohort()});
}

void Appmetrica::reportEvent(std::string_view name, const Form& params) const {
    log_.write(eventLine("appmetrica", name, params));
}

std::int64_t Appmetrica::raise(std::string_view counter) {
    shell_.settings.incrementSetting(counter);
    return shell_.settings.getNumber(counter);
}

FormField Appmetrica::cohort() const {
    return {"cohort", legacy_ ? "legacy" : "new"};
}

}  // namespace brambek
