#pragma once
/// The keyed digest that signs requests and seals secured settings. The server computes it too.

#include <string>
#include <string_view>

namespace brambek::protocol {

/// Secrets shared with the server; never log them. The values here suit the stand-in, and a release configures its own.
struct SigningTexts {
    std::string prefix = "oakentab";
    std::string middle = "feltcut";
    std::string key = "dev4hands32card";
};

/// 32 lower-case hexadecimal digits. The same value signs differently on every device.
std::string enhashdid(const SigningTexts& texts, std::string_view deviceID, std::string_view value);

}  // namespace brambek::protocol
