#pragma once
/// A JSON value for lenient reading and for writing with a stable key order.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brambek {

/// Reading never fails: whatever is not there is null, so `reply["user"]["exp"].asInt().value_or(0)` is always safe.
/// Build with `Json::object({{"a", 1}, {"v", Json::array({1, "two"})}})`, `set` and `push`.
class Json {
public:
    struct Member;

    Json();
    Json(std::nullptr_t);
    Json(double number);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);
    template <std::integral T>
    Json(T value) : Json(std::same_as<T, bool> ? Kind::boolean : Kind::integer, static_cast<std::int64_t>(value)) {}
    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json object();
    static Json object(std::initializer_list<Member> members);
    static Json array();
    static Json array(std::initializer_list<Json> items);
    template <class Range>
    static Json arrayOf(const Range& range) {
        Json list = array();
        for (const auto& item : range) list.push(item);
        return list;
    }

    /// Nothing when `text` is not one JSON value. `decode` gives null in that case.
    static std::optional<Json> parse(std::string_view text);
    static Json decode(std::string_view text);

    /// Compact text: keys in the order they were set, numbers as plain decimals.
    std::string dump() const;

    bool isNull() const { return kind_ == Kind::null; }
    bool isBool() const { return kind_ == Kind::boolean; }
    bool isNumber() const { return kind_ == Kind::integer || kind_ == Kind::real; }
    bool isText() const { return kind_ == Kind::text; }
    bool isArray() const { return kind_ == Kind::array; }
    bool isObject() const { return kind_ == Kind::object; }

    /// Whether the key is there with a value other than null.
    bool has(std::string_view key) const { return !(*this)[key].isNull(); }
    const Json& operator[](std::string_view key) const;
    /// The item of an array, counted from zero.
    const Json& operator[](std::size_t index) const;

    /// A number, or a text that spells one. The integer forms give nothing for a fraction or outside the range.
    std::optional<double> asNumber() const;
    std::optional<int> asInt() const;
    std::optional<int> asInt(int min, int max) const;
    std::optional<std::int64_t> asInt64() const;
    std::optional<std::int64_t> asInt64(std::int64_t min, std::int64_t max) const;
    /// A text, or a number written out.
    std::optional<std::string> asText() const;
    /// A flag, a number (0 is false), or either as text.
    std::optional<bool> asBool() const;

    /// The items of an array or the values of an object, also reached by a range-for; anything else has none.
    const std::vector<Json>& items() const { return items_; }
    const Json* begin() const { return items_.data(); }
    const Json* end() const { return items_.data() + items_.size(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    /// An object's keys, in the order of `items()`.
    const std::vector<std::string>& keys() const { return keys_; }
    /// For `for (const auto& [key, value] : json.members())`. The pairs point into this value.
    std::vector<std::pair<std::string_view, const Json&>> members() const;

    /// Adds or replaces a member and returns this object. Any other value first becomes an empty object.
    Json& set(std::string_view key, Json value);
    /// The member for changing in place, added as null when it is missing.
    Json& edit(std::string_view key);
    void erase(std::string_view key);
    /// Appends an item and returns this array. Any other value first becomes an empty array.
    Json& push(Json item);

    /// Key order does not matter, and 1 equals 1.0 but not "1".
    bool operator==(const Json& other) const;

private:
    friend struct JsonCodec;
    enum class Kind : std::uint8_t { null, boolean, integer, real, text, array, object };

    Json(Kind kind, std::int64_t integer);
    std::size_t indexOf(std::string_view key) const;

    Kind kind_ = Kind::null;
    std::int64_t integer_ = 0;
    double real_ = 0;
    std::string text_;
    std::vector<Json> items_;
    std::vector<std::string> keys_;
};

struct Json::Member {
    std::string_view key;
    Json value;
};

}  // namespace brambek
