/// Json to and from text. The only file that sees the JSON library.

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "base/json.h"
#include "base/strings.h"

namespace brambek {

// Translates between Boost's values and `Json`, recursing through arrays and objects. As a friend
// of `Json` it works on the private vectors directly.
struct JsonCodec {
    static Json read(const boost::json::value& value) {
        if (const auto* flag = value.if_bool()) return *flag;
        if (const auto* integer = value.if_int64()) return *integer;
        // Catches doubles and the unsigned integers above the signed 64-bit range; the latter
        // become the nearest double. A whole double such as 2.0 turns into an integer in the
        // constructor.
        if (value.is_number()) return value.to_number<double>();
        if (const auto* text = value.if_string()) return std::string(text->data(), text->size());
        if (const auto* items = value.if_array()) {
            Json array = Json::array();
            for (const auto& item : *items) array.items_.push_back(read(item));
            return array;
        }
        if (const auto* members = value.if_object()) {
            Json object = Json::object();
            for (const auto& member : *members) {
                // Keys in a Boost object are unique, so both vectors can grow in step without the
                // search that `set` makes for every key.
                object.keys_.emplace_back(member.key().data(), member.key().size());
                object.items_.push_back(read(member.value()));
            }
            return object;
        }
        return {};
    }

    /// Invalid bytes are replaced, or the reader at the other end would refuse the whole document.
    static std::string quoted(std::string_view text) {
        const std::string valid = utf8Encode(utf8Decode(text));
        return boost::json::serialize(boost::json::string_view(valid));
    }

    static void write(const Json& value, std::string& out) {
        switch (value.kind_) {
            case Json::Kind::null: out += "null"; return;
            case Json::Kind::boolean: out += value.integer_ != 0 ? "true" : "false"; return;
            case Json::Kind::integer:
            // `asText` has a value for both number kinds, so the dereference holds. It writes no
            // exponent.
            case Json::Kind::real: out += *value.asText(); return;
            case Json::Kind::text: out += quoted(value.text_); return;
            case Json::Kind::array:
            case Json::Kind::object: break;
        }
        out += value.isObject() ? '{' : '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out += ',';
            // The same loop serves both containers; only an object has a key at index `i`.
            if (value.isObject()) out += quoted(value.keys_[i]) + ':';
            write(value.items_[i], out);
        }
        out += value.isObject() ? '}' : ']';
    }
};

std::optional<Json> Json::parse(std::string_view text) {
    boost::json::parse_options options;
    // Deeper nesting is a parse error, which also bounds the recursion in `read`.
    options.max_depth = 64;
    // Text with broken UTF-8 is still accepted and kept byte for byte; `quoted` replaces the bad
    // bytes when the value is written.
    options.allow_invalid_utf8 = true;
    boost::json::error_code error;
    const auto value = boost::json::parse({text.data(), text.size()}, error, {}, options);
    if (error) return std::nullopt;
    return JsonCodec::read(value);
}

std::string Json::dump() const {
    std::string text;
    JsonCodec::write(*this, text);
    return text;
}

}  // namespace brambek
