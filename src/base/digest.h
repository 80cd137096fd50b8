#pragma once
/// The digests and the binary-to-text encoding that the server speaks.

#include <optional>
#include <string>
#include <string_view>

namespace brambek {

/// 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view data);
std::string hmacMd5Hex(std::string_view key, std::string_view message);

std::string base64Encode(std::string_view data);
/// Nothing when `text` is not padded base64.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace brambek
