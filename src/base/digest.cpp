/*
 * Wraps OpenSSL's MD5, HMAC-MD5 and base64 routines in functions on strings. Both digest functions
 * fill a 16-byte array and share one hex writer, while the base64 pair lets OpenSSL write into a
 * string sized beforehand and then cuts it to length.
 */
#include "base/digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>

namespace brambek {
namespace {

using Md5 = std::array<unsigned char, 16>;

// An empty view may hold a null pointer; the literal gives OpenSSL a real address instead.
const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

unsigned char* bufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string toHex(const Md5& digest) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string hex;
    for (const unsigned byte : digest) hex += {digits[byte / 16], digits[byte % 16]};
    return hex;
}

}  // namespace

std::string md5Hex(std::string_view data) {
    Md5 digest{};
    EVP_Digest(bytesOf(data), data.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return toHex(digest);
}

std::string hmacMd5Hex(std::string_view key, std::string_view message) {
    Md5 digest{};
    HMAC(EVP_md5(), bytesOf(key), static_cast<int>(key.size()), bytesOf(message), message.size(), digest.data(),
         nullptr);
    return toHex(digest);
}

std::string base64Encode(std::string_view data) {
    // Each started group of 3 bytes becomes 4 characters, and OpenSSL adds a closing zero: 4 bytes
    // need 8 + 1, and the resize drops that last one.
    std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
    const int length = EVP_EncodeBlock(bufferOf(text), bytesOf(data), static_cast<int>(data.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // OpenSSL reads "=" as zero bits, so one that stands before the final padding has to be
    // refused here.
    if (text.size() % 4 != 0 || text.find('=') < text.size() - padding) return std::nullopt;
    std::string data(text.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(bufferOf(data), bytesOf(text), static_cast<int>(text.size()));
    if (length != static_cast<int>(data.size())) return std::nullopt;
    // Padding was decoded to zero bytes: "QQ==" gives 3 bytes, of which 1 stays.
    data.resize(data.size() - padding);
    return data;
}

}  // namespace brambek
