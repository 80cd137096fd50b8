#include "platform/device.h"

#include <algorithm>

namespace brambek {

bool isWebAddress(std::string_view address) {
    if (std::ranges::any_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (address.starts_with(scheme)) return address.size() > scheme.size() && address[scheme.size()] != '/';
    }
    return false;
}

}  // namespace brambek
