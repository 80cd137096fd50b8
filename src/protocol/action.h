#pragma once
/// A server action as data: where it is posted, its fields in order, and what is signed. The tables are in actions/.

#include <array>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/constants.h"

namespace brambek {
class Form;
}

namespace brambek::protocol {

struct SigningTexts;

/// A script on the base address, and the User-Agent that it is called with.
struct Gateway {
    std::string_view path;
    std::string_view userAgent;

    constexpr Gateway as(std::string_view agent) const { return {path, agent}; }
};

inline constexpr std::string_view brambekAgent = "Brambek Network Agent/1.00";
inline constexpr std::string_view vostrelAgent = "Vostrel Network Agent/1.00";

inline constexpr Gateway mainGateway{"/brambek/gateway.php", brambekAgent};
inline constexpr Gateway globalUsersGateway{"/global_users_gateway.php", brambekAgent};
inline constexpr Gateway emailGateway{"/brambek/email_auth_gateway.php", "DOD Network Agent/1.00"};
inline constexpr Gateway friendsGateway{"/brambek/friends_gateway.php", "FYF Network Agent/1.00"};
inline constexpr Gateway redeemGateway{"/brambek/redeem_gateway.php", "Redeemer Network Agent/1.00"};
inline constexpr Gateway errorLogGateway{"/vostrel/gateway.php", vostrelAgent};

/// A list of field names that can be a constant.
class FieldNames {
public:
    constexpr FieldNames() = default;
    constexpr FieldNames(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) names_.at(size_++) = name;
    }

    constexpr const std::string_view* begin() const { return names_.data(); }
    constexpr const std::string_view* end() const { return names_.data() + size_; }
    constexpr bool empty() const { return size_ == 0; }

private:
    std::array<std::string_view, 20> names_{};
    std::size_t size_ = 0;
};

/// Stands in a field list for the pair `hash`, `deviceID`.
inline constexpr std::string_view signature = "hash";

/// The fields whose values the signature covers, in the order in which they are joined. It is rarely the body's.
constexpr FieldNames signs(auto... names) {
    return {names...};
}
inline constexpr FieldNames signsNothing{};

enum Traits : unsigned {
    ordinary = 0,
    /// Is sent even while the player has no user id.
    anonymous = 1U << 0,
    /// Stays out of the request registry, so that no change of scene touches it.
    unregistered = 1U << 1,
    /// Cancelling only drops the listener: an aborted credit or purchase record would lose paid goods.
    changesAccount = 1U << 2,
    /// The body begins with "&".
    leadingAmpersand = 1U << 3,
};

constexpr Traits operator|(Traits a, Traits b) {
    return static_cast<Traits>(unsigned{a} | unsigned{b});
}

/// The fields `userid`, `deviceID`, `ostime`, `t`, `app`, `ver`, `lang` and `format` fill themselves unless they are
/// given a value. Any other field that is given none is left out of the body.
struct Action {
    /// Empty for a script that takes no field `action`.
    std::string_view name;
    Gateway gateway;
    FieldNames fields;
    FieldNames signedFields = signsNothing;
    Traits traits = ordinary;
    /// 0 leaves the limit to the HTTP client.
    int timeoutMs = 0;

    constexpr bool is(Traits trait) const { return (traits & trait) != 0; }
    constexpr bool isSigned() const { return !signedFields.empty(); }
};

/// What one field is given. A flag is written as 1 or 0, and no number takes an exponent.
struct Value {
    Value(std::string_view name, std::string_view value) : field(name), text(value) {}
    Value(std::string_view name, double value);
    template <std::integral Number>
    Value(std::string_view name, Number value) : field(name), text(std::to_string(value)) {}

    std::string_view field;
    std::string text;
};

using Values = std::vector<Value>;

/// Who sends a request, and when.
struct Sender {
    UserID userID;
    std::string_view deviceID;
    std::string_view lang;
    std::int64_t unixSeconds;
    const SigningTexts& signing;
};

std::string requestBody(const Action& action, const Values& values, const Sender& sender);

/// The server's side: whether the form's `hash` is right for its values and its `deviceID`.
bool hasValidSignature(const Action& action, const Form& form, const SigningTexts& signing);

}  // namespace brambek::protocol
