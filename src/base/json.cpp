/*
 * Keeps one JSON value under a kind tag: flags and whole numbers share `integer_`, arrays and
 * objects share `items_`. An object also fills `keys_`, where the key at an index names the item
 * at the same index, so code that adds or removes a member must change both vectors. Lookups that
 * miss give a shared null, which lets them be chained. Changes go through `edit` and `push`, which
 * first turn a value of the wrong kind into an empty container.
 */
#include "base/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/numbers.h"

namespace brambek {
namespace {

// Lookups return references, so a miss needs a null that outlives the call.
const Json& nullValue() {
    static const Json null;
    return null;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(Kind kind, std::int64_t integer) : kind_(kind), integer_(integer) {}
Json::Json(std::string text) : kind_(Kind::text), text_(std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Whole numbers within the 64-bit range are stored as integers, so 2.0 becomes 2 and compares
// equal to it, while 0.5 stays real. NaN and the infinities have no JSON form and leave the value
// null.
Json::Json(double number) {
    if (const auto whole = exactInt64(number)) {
        kind_ = Kind::integer;
        integer_ = *whole;
    } else if (std::isfinite(number)) {
        kind_ = Kind::real;
        real_ = number;
    }
}

// By value, so that a value can be replaced with one of its own members.
Json& Json::operator=(Json other) noexcept {
    kind_ = other.kind_;
    integer_ = other.integer_;
    real_ = other.real_;
    text_ = std::move(other.text_);
    items_ = std::move(other.items_);
    keys_ = std::move(other.keys_);
    return *this;
}

Json Json::object() {
    return {Kind::object, 0};
}

Json Json::object(std::initializer_list<Member> members) {
    Json made = object();
    for (const Member& member : members) made.set(member.key, member.value);
    return made;
}

Json Json::array() {
    return {Kind::array, 0};
}

Json Json::array(std::initializer_list<Json> items) {
    return arrayOf(items);
}

Json Json::decode(std::string_view text) {
    return parse(text).value_or(Json());
}

// Gives `keys_.size()` when the key is missing. For anything but an object that is 0, so callers
// need no test of the kind.
std::size_t Json::indexOf(std::string_view key) const {
    return static_cast<std::size_t>(std::ranges::find(keys_, key) - keys_.begin());
}

const Json& Json::operator[](std::string_view key) const {
    const std::size_t index = indexOf(key);
    return index < keys_.size() ? items_[index] : nullValue();
}

const Json& Json::operator[](std::size_t index) const {
    // Objects keep their values in `items_` too; the kind test stops them from being read by
    // position.
    return isArray() && index < items_.size() ? items_[index] : nullValue();
}

std::optional<double> Json::asNumber() const {
    switch (kind_) {
        case Kind::integer: return static_cast<double>(integer_);
        case Kind::real: return real_;
        case Kind::text: return parseNumber(text_);
        default: return std::nullopt;
    }
}

std::optional<std::int64_t> Json::asInt64() const {
    // A real gives nothing below: the constructor has already stored whole numbers in range as
    // integers, so what is left is a fraction or too large.
    if (kind_ == Kind::integer) return integer_;
    return isText() ? parseInt64(text_) : std::nullopt;
}

std::optional<std::int64_t> Json::asInt64(std::int64_t min, std::int64_t max) const {
    const auto value = asInt64();
    return value && *value >= min && *value <= max ? value : std::nullopt;
}

std::optional<int> Json::asInt() const {
    return asInt(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

std::optional<int> Json::asInt(int min, int max) const {
    const auto value = asInt64(min, max);
    return value ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<std::string> Json::asText() const {
    switch (kind_) {
        case Kind::integer: return toText(integer_);
        case Kind::real: return toText(real_);
        case Kind::text: return text_;
        default: return std::nullopt;
    }
}

std::optional<bool> Json::asBool() const {
    if (isBool()) return integer_ != 0;
    // Other texts are tried as numbers: "0" is false, "2" is true, and "yes" gives nothing.
    if (text_ == "true" || text_ == "false") return text_ == "true";
    const auto number = asNumber();
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::vector<std::pair<std::string_view, const Json&>> Json::members() const {
    std::vector<std::pair<std::string_view, const Json&>> pairs;
    for (std::size_t i = 0; i < keys_.size(); ++i) pairs.emplace_back(keys_[i], items_[i]);
    return pairs;
}

Json& Json::edit(std::string_view key) {
    if (!isObject()) *this = object();
    const std::size_t index = indexOf(key);
    if (index == keys_.size()) {
        keys_.emplace_back(key);
        items_.emplace_back();
    }
    // The reference points into `items_`, so it must not be kept across a later call that adds or
    // erases a member.
    return items_[index];
}

Json& Json::set(std::string_view key, Json value) {
    edit(key) = std::move(value);
    return *this;
}

void Json::erase(std::string_view key) {
    const std::size_t index = indexOf(key);
    if (index == keys_.size()) return;
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

Json& Json::push(Json item) {
    if (!isArray()) *this = array();
    items_.push_back(std::move(item));
    return *this;
}

bool Json::operator==(const Json& other) const {
    if (kind_ != other.kind_ || size() != other.size()) return false;
    if (!isObject()) {
        return integer_ == other.integer_ && real_ == other.real_ && text_ == other.text_ && items_ == other.items_;
    }
    // With equal sizes and unique keys, looking from one side is enough. The index test tells a
    // missing key from a null one; without it {"a":null} would equal {"b":null}.
    return std::ranges::all_of(
        keys_, [&](const std::string& key) { return other.indexOf(key) < other.size() && other[key] == (*this)[key]; });
}

}  // namespace brambek
