/*
 * Converts between an ordered list of named values and the text of a form body. Decoding cuts the
 * body at "&" and "=" before it undoes the escapes, so an escaped separator stays part of its name
 * or value. Names may repeat: `add` appends without looking, while `set` and `get` work on the
 * first match.
 */
#include "base/form.h"

#include <algorithm>
#include <charconv>

#include "base/strings.h"

namespace brambek {
namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

std::optional<char> escapeAt(std::string_view text, std::size_t at) {
    if (text[at] != '%' || at + 2 >= text.size()) return std::nullopt;
    unsigned byte = 0;
    const char* const digits = text.data() + at + 1;
    // The parser stops at the first character that is no hex digit, so "%4g" ends one short and is
    // not an escape.
    if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return std::nullopt;
    return static_cast<char>(byte);
}

}  // namespace

std::string urlEncode(std::string_view text) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // A plain char may be negative, which would spoil the digit indexes. Byte 0xE9 is 233
        // here, giving 14 and 9, hence "%E9".
        const unsigned byte = static_cast<unsigned char>(c);
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            encoded += {'%', digits[byte / 16], digits[byte % 16]};
        }
    }
    return encoded;
}

std::string urlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (const auto byte = escapeAt(text, at)) {
            decoded += *byte;
            at += 2;
        } else {
            decoded += text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

Form Form::decode(std::string_view body) {
    Form form;
    // Empty pairs are dropped and a pair without "=" gets an empty value: "a=1&&b" gives a with
    // "1" and b with "".
    for (const std::string& pair : split(body, "&")) {
        if (pair.empty()) continue;
        const auto equals = pair.find('=');
        form.add(urlDecode(pair.substr(0, equals)), equals == pair.npos ? "" : urlDecode(pair.substr(equals + 1)));
    }
    return form;
}

std::string Form::encode() const {
    std::vector<std::string> pairs;
    for (const FormField& field : fields_) pairs.push_back(urlEncode(field.name) + '=' + urlEncode(field.value));
    // A literal "%20" in a field has become "%2520" by now, so this replaces nothing but encoded
    // spaces.
    return replaceAll(join(pairs, "&"), "%20", "+");
}

Form& Form::add(std::string_view name, std::string_view value) {
    fields_.push_back({std::string(name), std::string(value)});
    return *this;
}

Form& Form::set(std::string_view name, std::string_view value) {
    const auto field = std::ranges::find(fields_, name, &FormField::name);
    if (field == fields_.end()) return add(name, value);
    field->value = value;
    return *this;
}

std::optional<std::string> Form::get(std::string_view name) const {
    const auto field = std::ranges::find(fields_, name, &FormField::name);
    return field == fields_.end() ? std::nullopt : std::optional(field->value);
}

}  // namespace brambek
