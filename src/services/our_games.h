#pragma once
/// The list of the publisher's games: the server's latest, or else the one that the game was shipped with.

#include <memory>
#include <string>
#include <vector>

#include "base/random.h"
#include "services/gateway.h"

namespace SQLite {
class Database;
}

namespace brambek {

struct Services;

struct PromotedGame {
    std::string id;
    std::string your_app_id;
    /// In the device's language.
    std::string name;
    /// The icon's name without ".png", safe to use in a path. May be empty.
    std::string image;
    /// The store page for this platform.
    std::string link;
    bool installed = false;
};

class OurGames : public Owner {
public:
    explicit OurGames(Services& services);
    ~OurGames();

    /// Fetches the list and the icons that are missing, if the server answers.
    void start();
    /// Fetches the list alone. A listener hears of the end after the list has been stored.
    Request refresh();

    std::vector<PromotedGame> list() const;
    /// Reports the click and opens the game's store page.
    void open(const PromotedGame& promoted);

private:
    std::vector<PromotedGame> read(std::string_view text) const;
    void store(const std::string& text);
    void downloadIcons(const std::vector<PromotedGame>& games);

    Services& services_;
    std::unique_ptr<SQLite::Database> cache_;
    Random random_;
};

}  // namespace brambek
