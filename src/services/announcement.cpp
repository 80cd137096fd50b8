/*
 * Fetches one news item, decides whether the menu may show it, and remembers which items were
 * followed. The reply passes through `readNews` into `news` and raises `newAnnouncement`, the two
 * fields that `isDue` later reads. Two stores are involved: followed ids go into a small SQLite
 * file, while the match counts and the "enough for today" choice live in the common settings.
 */
#include "services/announcement.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "engine/stage.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "protocol/actions/outreach.h"
#include "services/downloads.h"
#include "services/server_probe.h"
#include "services/services.h"
#include "shell/config.h"
#include "shell/constants.h"
#include "shell/database.h"
#include "shell/device_texts.h"
#include "shell/settings.h"

namespace brambek {
namespace {

// The SELECT yields no rows, but SQLite must resolve both columns to prepare it, so a table that
// lacks one fails here and not in a later query. `name` has no UNIQUE constraint, which is why
// `follow` updates before it inserts.
constexpr const char* schema = R"(
    CREATE TABLE IF NOT EXISTS settings (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, value TEXT);
    SELECT name, value FROM settings LIMIT 0;
)";

/// As `safeFileName`, for a name with an ending.
std::string safePictureName(std::string_view name) {
    // `safeFileName` drops dots, so the name is split at the last one and joined again:
    // "a/b.c.png" becomes "abc.png". Without a dot the whole name is the stem. ".png" has an empty
    // stem and gives an empty name, which `saveAnnouncement` takes as no picture.
    const std::size_t dot = name.rfind('.');
    const std::string stem = safeFileName(name.substr(0, dot));
    const std::string ending = dot == std::string_view::npos ? "" : safeFileName(name.substr(dot));
    return stem.empty() || ending.empty() ? stem : stem + "." + ending;
}

News readNews(const Json& reply, const Config& config) {
    const auto text = [&](std::string_view field) { return reply[field].asText().value_or(""); };
    return {.id = text("id"),
            .title = text("title"),
            .text = text("text"),
            .image = safePictureName(text("image")),
            .button_text = text("button_text"),
            .link = text(config.isAndroid() ? "android_link" : "ios_link"),
            .vip = reply["vip"].asInt() == 1};
}

}  // namespace

Announcement::Announcement(Services& services)
    : services_(services),
      store_(openStoreOrMemory(services.platform.files, services.problems, "announces.db", schema)) {}

Announcement::~Announcement() = default;

void Announcement::checkAnnouncement() {
    services_.stage.timers.after(*this, 2000, [this] { whenServerAnswers(services_, *this, [this] { fetch(); }); });
}

void Announcement::fetch() {
    const protocol::Values values{{"app_name", appName},
                                  {"system", services_.config.platformName()},
                                  {"lang", DeviceTexts(services_, "announcement").language},
                                  {"ver", appVersion}};
    services_.gateway.call(protocol::actions::getAnnouncement, values).listen(*this, [this](const Reply& reply) {
        saveAnnouncement(reply);
    });
}

void Announcement::saveAnnouncement(const Reply& reply) {
    News arrived = readNews(reply.json(), services_.config);
    // The id is the key in the store, so an item without one could not be remembered as followed.
    // Returning here leaves an earlier `news` as it was.
    if (arrived.id.empty() || isFollowed(arrived.id)) return;
    newAnnouncement = true;
    news = std::move(arrived);
    if (news.image.empty()) return;

    const std::string url = services_.gateway.url(protocol::announcementPicturesPath) + news.image;
    // The result is ignored because the item already counts as new; the text does not wait for its
    // picture. A file of that name already in the caches folder is not downloaded again.
    services_.downloads.fetch({url, news.image, Folder::caches, protocol::unregistered}, *this, [](bool) {});
}

bool Announcement::isDue() const {
    constexpr int leastMatches = 3;
    const Settings& settings = services_.settings;
    // The player's choice for today holds back even a vip item.
    if (!newAnnouncement || settings.getText("doNotShowAnnounces") == today()) return false;
    // Widened to 64 bits before adding, so two large counts cannot overflow. Two wins and one loss
    // make 3, which is enough; one of each is not, unless the item is vip.
    return news.vip || std::int64_t{settings.getInt("wins")} + settings.getInt("loses") >= leastMatches;
}

void Announcement::follow() {
    const auto run = [this](const char* sql) {
        SQLite::Statement statement(*store_, sql);
        statement.bind(1, news.id);
        return statement.exec();
    };
    // `exec` returns the number of changed rows. Zero means that this id has no row yet, so one is
    // inserted.
    if (run("UPDATE settings SET value = '1' WHERE name = ?") == 0) {
        run("INSERT INTO settings (name, value) VALUES (?, '1')");
    }
    services_.platform.device.openUrl(news.link);
}

void Announcement::setEnoughForToday(bool enough) {
    // "0" can never equal the text from `today`, which has two dashes, so it lifts the choice at
    // once.
    services_.settings.setSetting("doNotShowAnnounces", enough ? today() : "0");
}

bool Announcement::isFollowed(const std::string& id) const {
    // Should an id have several rows, the oldest decides. No row means not followed.
    SQLite::Statement query(*store_, "SELECT value FROM settings WHERE name = ? ORDER BY id");
    query.bind(1, id);
    return query.executeStep() && query.getColumn(0).getInt() == 1;
}

std::string Announcement::today() const {
    const CalendarTime now = services_.platform.clock.localTime();
    return fmt::format("{}-{}-{}", now.year, now.month, now.day);
}

}  // namespace brambek
