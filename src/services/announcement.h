#pragma once
/// The server's news item, fetched once in a run, and which items the player has followed.

#include <memory>
#include <string>

#include "base/lifetime.h"

namespace SQLite {
class Database;
}

namespace brambek {

struct Reply;
struct Services;

/// A text that the server left out is empty.
struct News {
    std::string id;
    std::string title;
    std::string text;
    /// The banner's name in the caches folder. It may not have arrived yet.
    std::string image;
    std::string button_text;
    /// The one for this platform.
    std::string link;
    /// It is for players with fewer than three matches too.
    bool vip = false;
};

class Announcement : public Owner {
public:
    explicit Announcement(Services& services);
    ~Announcement();

    /// Fetches the news two seconds from now.
    void checkAnnouncement();

    /// Whether a menu that is entered from the intro should show `news`.
    bool isDue() const;
    /// Opens the link, and never offers this item again.
    void follow();
    void setEnoughForToday(bool enough);

    /// News have come that the player has not followed.
    bool newAnnouncement = false;
    News news;

private:
    void fetch();
    void saveAnnouncement(const Reply& reply);
    bool isFollowed(const std::string& id) const;
    std::string today() const;

    Services& services_;
    std::unique_ptr<SQLite::Database> store_;
};

}  // namespace brambek
