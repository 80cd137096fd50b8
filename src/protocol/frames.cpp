#include "protocol/frames.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/strings.h"

namespace brambek::protocol {

std::string subscribeText(std::string_view channel) {
    return fmt::format("{}{}{}", subscribeStart, channel, subscribeEnd);
}

std::string frameOf(std::string_view json) {
    std::string text(json);
    for (const std::string_view marker : {frameStart, frameEnd, subscribeStart, subscribeEnd}) {
        // In JSON an underscore can only stand inside a string, where the escape is valid.
        if (contains(text, marker)) text = replaceAll(text, marker, replaceAll(marker, "_", "\\u005f"));
    }
    return fmt::format("{}{}{}", frameStart, text, frameEnd);
}

std::string withoutLineBreaks(std::string bytes) {
    std::erase_if(bytes, [](char c) { return c == '\n' || c == '\r'; });
    return bytes;
}

void FrameCutter::append(std::string_view bytes) {
    buffer_.erase(0, position_);
    position_ = 0;
    buffer_ += bytes;
}

std::optional<std::string_view> FrameCutter::next() {
    while (true) {
        const std::size_t start = buffer_.find(frameStart, position_);
        if (start == std::string::npos) {
            // The tail may be the beginning of a marker.
            position_ = std::max(position_, buffer_.size() - std::min(buffer_.size(), frameStart.size() - 1));
            return std::nullopt;
        }

        const std::size_t first = start + frameStart.size();
        const std::size_t end = buffer_.find(frameEnd, first);
        const std::size_t last = std::min(end, buffer_.size());
        if (last - first > maxFrameBytes) {
            overflowed_ = true;
            // Past every start that is too far back, or a flood of them would each be searched to the end.
            position_ = std::max(first, last - maxFrameBytes - frameStart.size());
        } else if (end == std::string::npos) {
            position_ = start;
            return std::nullopt;
        } else {
            position_ = end + frameEnd.size();
            return std::string_view(buffer_).substr(first, end - first);
        }
    }
}

}  // namespace brambek::protocol
