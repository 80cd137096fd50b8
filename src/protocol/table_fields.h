#pragma once
/// The fields that the table's messages share, read with their ranges checked.

#include "protocol/table_snapshot.h"

namespace brambek::protocol {

/// Every getter gives a harmless value for a bad field and remembers the fault, so a message reads as one expression.
class TableFields {
public:
    /// Far above any count of deals, actions, points or seconds, and far below an overflow.
    static constexpr int maxCount = 1'000'000;

    explicit TableFields(const Json& json) : json_(json) {}

    int integer(std::string_view key, int min = 0, int max = maxCount) { return need(json_[key].asInt(min, max), min); }
    /// 0 when the field is absent.
    int integerOrZero(std::string_view key, int max = maxCount) { return json_.has(key) ? integer(key, 0, max) : 0; }
    std::optional<int> integerIfThere(std::string_view key);
    bool flag(std::string_view key) const { return json_[key].asBool().value_or(false); }

    GlobalSeat seat(std::string_view key) { return static_cast<GlobalSeat>(integer(key, 1, rules::seatCount)); }
    GlobalSeat seatOrNone(std::string_view key) {
        return static_cast<GlobalSeat>(integerOrZero(key, rules::seatCount));
    }
    rules::Suit suit(std::string_view key) { return rules::plainSuit(integer(key, 1, number(rules::Suit::spades))); }
    rules::Suit suitOrNone(std::string_view key, rules::Suit highest = rules::Suit::spades);
    rules::Card card(std::string_view key) { return need(rules::Card::fromId(integer(key)), {}); }
    std::optional<rules::Card> cardOrNone(std::string_view key);
    UserID user(std::string_view key) { return need(readUserID(json_[key]), {}); }

    /// The terms under the table server's keys.
    TableTerms terms();

    template <class T>
    T need(std::optional<T> value, T fallback) {
        require(value.has_value());
        return std::move(value).value_or(std::move(fallback));
    }
    void require(bool condition) { sound_ = sound_ && condition; }

    /// `value`, if every field was sound.
    template <class T>
    std::optional<T> checked(T value) const {
        return sound_ ? std::optional(std::move(value)) : std::nullopt;
    }

private:
    const Json& json_;
    bool sound_ = true;
};

Json toJson(const TableTerms& terms);

inline int idOrZero(std::optional<rules::Card> card) {
    return card ? card->id() : 0;
}

}  // namespace brambek::protocol
