/*
 * Puts the value after the key text and twice more into the digested text, which ends with the
 * device id.
 */
#include "protocol/signing.h"

#include <fmt/format.h>

#include "base/digest.h"

namespace brambek::protocol {

std::string enhashdid(const SigningTexts& texts, std::string_view deviceID, std::string_view value) {
    return hmacMd5Hex(fmt::format("{}{}", texts.key, value),
                      fmt::format("{}{}{}{}{}", texts.prefix, value, texts.middle, value, deviceID));
}

}  // namespace brambek::protocol
