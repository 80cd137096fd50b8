#pragma once
/// The relay's byte stream: one subscribe text, then JSON texts between markers.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brambek::protocol {

inline constexpr std::string_view subscribeStart = "__SUBSCRIBE__";
inline constexpr std::string_view subscribeEnd = "__ENDSUBSCRIBE__";
inline constexpr std::string_view frameStart = "__JSON__START__";
inline constexpr std::string_view frameEnd = "__JSON__END__";

/// Far more than the largest message, a table snapshot of a few kilobytes.
inline constexpr std::size_t maxFrameBytes = 256 * 1024;

std::string subscribeText(std::string_view channel);

/// A marker inside the JSON, say in a nickname, is escaped: it decodes to the same text but cannot cut the frame.
std::string frameOf(std::string_view json);

/// A game drops every line break that it receives, also inside a marker.
std::string withoutLineBreaks(std::string bytes);

/// Finds the frames in a stream that arrives in pieces of any size. Whatever lies between frames is dropped.
class FrameCutter {
public:
    void append(std::string_view bytes);

    /// The text between the next pair of markers. It is valid until the cutter is used again.
    std::optional<std::string_view> next();

    /// Whether a frame was dropped for being longer than `maxFrameBytes`.
    bool overflowed() const { return overflowed_; }

private:
    std::string buffer_;
    /// All before it has been handed out or dropped.
    std::size_t position_ = 0;
    bool overflowed_ = false;
};

}  // namespace brambek::protocol
