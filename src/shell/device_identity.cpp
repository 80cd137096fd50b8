/*
 * Gives a device its identity: an identifier made once per home and kept in a file, a keyed digest
 * of a system identifier for the server, and a first nickname. The functions share no state, but
 * they depend on one layout. The five decimal digits that identifierOfHome puts after its first
 * eight characters are the piece that generateBasicPlayerName cuts out again.
 */
#include "shell/device_identity.h"

#include "base/digest.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/strings.h"
#include "platform/device.h"
#include "platform/files.h"
#include "shell/config.h"

namespace brambek {

Result<std::string> identifierOfHome(Files& files, std::uint64_t seed) {
    constexpr std::string_view fileName = "device_identifier";
    // Trimming takes off the newline that the write below appends, so later starts return exactly
    // the text that the first one did.
    const std::string stored(trim(files.read(fileName, Folder::documents).value_or("")));
    if (!stored.empty()) return stored;

    // The middle is decimal and below 100,000, which gives the default nickname a plain number.
    Random random(seed);
    const std::uint64_t head = random.next() >> 32;
    const std::size_t middle = random.below(100'000);
    // The fixed widths make 8 + 5 + 16 = 29 characters and keep the middle at offset 8; a middle
    // of 42 is written as 00042.
    const std::string identifier = fmt::format("{:08x}{:05}{:016x}", head, middle, random.next());
    // A file that exists but cannot be read may hold an identifier, so it is reported and not
    // overwritten. An empty or blank file passes this test and gets a new identifier.
    if (files.exists(fileName, Folder::documents) && !files.read(fileName, Folder::documents)) {
        return Failure{fmt::format("cannot read {}", files.path(fileName, Folder::documents))};
    }
    if (!files.write(fileName, Folder::documents, identifier + "\n")) {
        return Failure{fmt::format("cannot write {}", files.path(fileName, Folder::documents))};
    }
    return identifier;
}

std::string deriveDeviceID(const Config& config, const DeviceFacts& facts) {
    if (config.isAndroid()) return hmacMd5Hex(config.deviceKey, facts.deviceId);
    return hmacMd5Hex(config.deviceKey, facts.advertisingId.value_or(facts.vendorId.value_or(facts.deviceId)));
}

std::string generateBasicPlayerName(const DeviceFacts& facts) {
    constexpr std::int64_t base = 143425;
    const std::string piece = utf8Substring(facts.deviceId, 8, 5);
    const bool isDecimal = !piece.empty() && piece.find_first_not_of("0123456789") == std::string::npos;
    // A piece of 00042 gives 143425 - 42 = 143383. Five digits are at most 99999, so the number
    // never falls below 43426. A piece with other characters is used as it is.
    return utf8Substring(facts.model, 0, 8) + " #" + (isDecimal ? toText(base - *parseInt64(piece)) : piece);
}

}  // namespace brambek
