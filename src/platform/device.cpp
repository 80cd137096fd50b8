/*
 * Stores a chosen photo as a JPEG and tells web addresses from other text, in two independent
 * functions.
 */
#include "platform/device.h"
#include "platform/bitmap.h"
#include "platform/files.h"

#include <algorithm>

namespace brambek {

PhotoChoice storePhoto(std::string_view file, const std::string& destination) {
    constexpr int maxSide = 1280;
    const auto photo = photoAsJpeg(file, maxSide);
    // Conversion comes first, so a file that is no picture leaves the destination untouched.
    return photo && writeFileAtomically(destination, *photo) ? PhotoChoice::stored : PhotoChoice::unusable;
}

bool isWebAddress(std::string_view address) {
    if (std::ranges::any_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (address.starts_with(scheme)) return address.size() > scheme.size() && address[scheme.size()] != '/';
    }
    return false;
}

}  // namespace brambek
