#pragma once
/// What a phone would send to an outside service, as lines of a file in the caches folder.

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace brambek {

/// A full file is renamed to NAME.old, so a log never takes more than twice `maxBytes`. Failures are ignored.
class LocalLog {
public:
    static constexpr std::size_t maxBytes = 256 << 10;

    LocalLog(const Platform& platform, std::string_view name);

    /// Appends one line, led by the time in UTC.
    void write(std::string_view text) const;

private:
    const Clock& clock_;
    std::string path_;
};

}  // namespace brambek
