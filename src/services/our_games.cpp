/*
 * Keeps the server's list of promoted games as raw text in a small database and turns it into
 * entries whenever it is asked for. start waits for the server, calls refresh, and then fetches
 * the icons that the reply names. refresh stores a reply only if read finds a usable entry in it,
 * so a bad answer leaves the earlier list in place. list prefers the stored text and falls back to
 * the built-in file.
 */
#include "services/our_games.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>

#include "platform/clock.h"
#include "platform/device.h"
#include "protocol/actions/outreach.h"
#include "services/downloads.h"
#include "services/server_probe.h"
#include "services/services.h"
#include "shell/config.h"
#include "shell/constants.h"
#include "shell/database.h"
#include "shell/player.h"

namespace brambek {
namespace {

namespace actions = protocol::actions;

// CREATE TABLE IF NOT EXISTS accepts an older table of any shape. The SELECT returns no rows, but
// fails if that table has no text column, so a mismatch shows up at opening.
constexpr const char* schema = R"(
    CREATE TABLE IF NOT EXISTS cache (id INTEGER PRIMARY KEY AUTOINCREMENT, text TEXT);
    SELECT text FROM cache LIMIT 0;
)";

constexpr std::string_view builtInList = "content/outreach/our_games.json";
constexpr std::size_t mostGames = 100;

// Compares the whole string, capitals included, with both language codes and the languages' own
// names.
bool readsRussian(std::string_view language) {
    constexpr std::string_view languages[] = {"ru", "uk", "be", "русский", "українська", "беларуская"};
    return std::ranges::find(languages, language) != std::end(languages);
}

}  // namespace

OurGames::OurGames(Services& services)
    : services_(services),
      cache_(openStoreOrMemory(services.platform.files, services.problems, "gamelist.db", schema)),
      random_(static_cast<std::uint64_t>(services.platform.clock.unixMs())) {}

// Defined here because the header only declares SQLite::Database, and unique_ptr needs the full
// type to delete it.
OurGames::~OurGames() = default;

void OurGames::start() {
    whenServerAnswers(services_, *this, [this] {
        // The reply is read again here, since the effect in refresh stores the text but passes no
        // entries on.
        refresh().listen(*this, [this](const Reply& reply) { downloadIcons(read(reply.body)); });
    });
}

Request OurGames::refresh() {
    const protocol::Values values{{"app_name", appName},
                                  {"system", services_.config.platformName()},
                                  {"adv_id", services_.player.device_id},
                                  {"action", actions::getGameListName},
                                  {"rand", random_.between(1, 100'000'000)}};
    return services_.gateway.call(actions::getGameList, values).effect(*this, [this](const Reply& reply) {
        // The prefix is a cheap first test for a non-empty array of objects. The read after it
        // also turns down a list in which no entry has a name in the device's language.
        if (reply.body.starts_with("[{") && !read(reply.body).empty()) store(reply.body);
    });
}

std::vector<PromotedGame> OurGames::list() const {
    SQLite::Statement query(*cache_, "SELECT text FROM cache");
    if (query.executeStep()) {
        // The text is read anew on each call, so a changed device language shows without another
        // download. If it yields no entries, the built-in list is used.
        if (auto cached = read(query.getColumn(0).getString()); !cached.empty()) return cached;
    }
    return read(services_.platform.files.read(builtInList, Folder::resource).value_or(""));
}

// The report has no listener, and the page opens without waiting for its outcome.
void OurGames::open(const PromotedGame& promoted) {
    services_.gateway.call(actions::saveGameClick, {{"app", promoted.your_app_id},
                                                    {"adv_id", services_.player.device_id},
                                                    {"path", promoted.link},
                                                    {"to_app", promoted.id}});
    services_.platform.device.openUrl(promoted.link);
}

/// An entry without a name is left out.
std::vector<PromotedGame> OurGames::read(std::string_view text) const {
    const Json entries = Json::decode(text);
    if (!entries.isArray()) return {};
    const bool inRussian = readsRussian(services_.platform.device.facts().language);

    std::vector<PromotedGame> games;
    for (const Json& entry : entries) {
        const auto field = [&](std::string_view key) { return entry[key].asText().value_or(""); };
        PromotedGame promoted{.id = field("id"),
                              .your_app_id = field("your_app_id"),
                              .name = field(inRussian ? "name_ru" : "name_en"),
                              .image = safeFileName(field("image")),
                              .link = field(services_.config.isAndroid() ? "android" : "ios"),
                              .installed = entry["installed"].asInt() == 1};
        // Entries without a name do not count towards the limit: of 120 entries with 30 unnamed,
        // all 90 others are kept.
        if (!promoted.name.empty() && games.size() < mostGames) games.push_back(std::move(promoted));
    }
    return games;
}

// Clearing and inserting in one transaction keeps the table at a single row, which matters because
// list reads just the first one.
void OurGames::store(const std::string& text) {
    inTransaction(*cache_, [&] {
        cache_->exec("DELETE FROM cache");
        SQLite::Statement insert(*cache_, "INSERT INTO cache (text) VALUES (?)");
        insert.bind(1, text);
        insert.exec();
    });
}

void OurGames::downloadIcons(const std::vector<PromotedGame>& games) {
    for (const PromotedGame& promoted : games) {
        if (promoted.image.empty()) continue;
        // The same file name serves for the server's address and for the caches folder, so an
        // image "chess" is fetched as "chess.png" and saved under that name.
        const std::string file = promoted.image + ".png";
        const std::string url = services_.gateway.url(protocol::gameIconsPath) + file;
        services_.downloads.fetch({url, file, Folder::caches, protocol::unregistered}, *this, [](bool) {});
    }
}

}  // namespace brambek
