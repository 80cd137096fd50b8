#pragma once
/// What the request functions share in turning a reply into a typed value.

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include "base/numbers.h"
#include "protocol/player_entry.h"
#include "services/gateway.h"
#include "shell/player.h"

namespace brambek {

/// Servers write the empty text for a field that has no value.
inline bool isPresent(const Json& field) {
    return !field.isNull() && field != Json("");
}

/// Any number that fits, without its fraction.
inline std::optional<std::int64_t> readWhole(const Json& field) {
    if (const auto exact = field.asInt64()) return exact;
    const auto number = field.asNumber();
    return number ? exactInt64(std::floor(*number)) : std::nullopt;
}
/// A count of coins, crystals or experience; nothing for anything else, a negative number included.
inline std::optional<std::int64_t> readAmount(const Json& field) {
    return field.asInt64(0, std::numeric_limits<std::int64_t>::max());
}
/// The id of a visual, an item or a level; 0 means none.
inline std::optional<int> readID(const Json& field) {
    return field.asInt(1, std::numeric_limits<int>::max());
}
inline std::int64_t amountOrZero(const Json& field) {
    return readAmount(field).value_or(0);
}
/// The limit is more than anyone can play, and little enough for any sum or percentage.
inline std::int64_t readMatchCount(const Json& field) {
    return field.asInt64(0, 1'000'000'000'000).value_or(0);
}
inline std::string textOrEmpty(const Json& field) {
    return field.asText().value_or("");
}
inline bool isOne(const Json& field) {
    return field.asInt() == 1;
}
inline int readPremiumType(const Json& field) {
    return std::clamp(field.asInt().value_or(0), 0, protocol::highestPremiumType);
}

/// The items of an array that `read` makes something of; nothing when `json` is no array.
template <class Read>
auto readList(const Json& json, Read read) {
    using List = std::vector<typename std::invoke_result_t<Read, const Json&>::value_type>;
    if (!json.isArray()) return std::optional<List>();
    List list;
    for (const Json& item : json) {
        if (auto value = read(item)) list.push_back(std::move(*value));
    }
    return std::optional(std::move(list));
}

/// A handler that calls `listener` with what `read` makes of the reply's JSON, and not at all when that is nothing.
template <class Read, class Listener>
Request::Handler whenDecoded(Read read, Listener listener) {
    return [read, listener = std::move(listener)](const Reply& reply) {
        if (const auto value = read(reply.json()); value && listener) listener(*value);
    };
}

/// For a reply that describes the player's account: it is dropped when the device has moved to another meanwhile.
inline Request::Handler whileSameAccount(const Player& player, Request::Handler handler) {
    return [&player, asked = player.userID, handler = std::move(handler)](const Reply& reply) {
        if (player.userID == asked) handler(reply);
    };
}

/// As `whenDecoded`, but a body that cannot be read reaches `listener` as nothing, so that it stops waiting.
template <class Read, class Listener>
Request::Handler whenAnswered(Read read, Listener listener) {
    return [read, listener = std::move(listener)](const Reply& reply) {
        if (!reply.body.empty() && listener) listener(read(reply.json()));
    };
}

}  // namespace brambek
