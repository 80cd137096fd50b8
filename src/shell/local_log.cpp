/*
 * Appends timed lines to a file in the caches folder, and moves a full file aside before the next
 * line. Nothing stays open between calls, so each write looks at the size on disk afresh.
 */
#include "shell/local_log.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "base/strings.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace brambek {

LocalLog::LocalLog(const Platform& platform, std::string_view name)
    : clock_(platform.clock), path_(platform.files.path(name, Folder::caches)) {}

void LocalLog::write(std::string_view text) const {
    std::error_code missing;
    // A file that does not exist yet sets the error code, which just skips the renaming. The
    // rename replaces an earlier .old file.
    if (const auto size = std::filesystem::file_size(path_, missing); !missing && size >= maxBytes) {
        std::filesystem::rename(path_, path_ + ".old", missing);
    }
    const CalendarTime now = utcCalendarTime(clock_.unixSeconds());
    // Line breaks in the text become spaces, so that one call stays one line. The temporary stream
    // closes the file at the end of the statement.
    std::ofstream(path_, std::ios::app) << fmt::format("{}-{:02}-{:02}T{:02}:{:02}:{:02}Z {}\n", now.year, now.month,
                                                       now.day, now.hour, now.minute, now.second,
                                                       replaceAll(text, "\n", " "));
}

}  // namespace brambek
