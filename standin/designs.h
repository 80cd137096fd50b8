#pragma once
/// The catalogue of card faces, backs and boards, and who owns which.

#include "base/json.h"
#include "protocol/constants.h"

namespace brambek::standin {

class Store;

/// Rows come out in their wire form: `i` id, `p` picture, `s` stars, `o` old, `t` type, `v` version.
class Designs {
public:
    /// Every account owns the designs up to this id, whose pictures ship with the game.
    static constexpr int lastBuiltIn = 23;

    explicit Designs(Store& store);

    /// Adds or updates rows {id, pic, stars, old, type, ver}.
    void load(const Json& rows);

    /// Null for an unknown id.
    Json find(std::int64_t id) const;
    /// Those that are not built in, in id order.
    Json downloadable() const;
    Json downloadableBacks() const;

    Json ownedBy(protocol::UserID user) const;
    bool owns(protocol::UserID user, std::int64_t id) const;

    enum class Notice { none, inMenu };
    /// False when the design is unknown or owned already. With `Notice::inMenu` the menu reveals it, once.
    bool grant(protocol::UserID user, std::int64_t id, Notice notice = Notice::none);
    /// The next design to reveal in the menu, or null.
    Json takeNews(protocol::UserID user);

private:
    Store& store_;
};

}  // namespace brambek::standin
