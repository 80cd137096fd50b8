#include <string>
#include <vector>

#include "base/json.h"
#include "protocol/constants.h"
#include "protocol/envelope.h"
#include "protocol/frames.h"
#include "tests/fuzz/check.h"
#include "tests/fuzz/harnesses.h"

namespace brambek::fuzz {
namespace {

std::vector<std::string> framesIn(std::string_view bytes, std::size_t piece) {
    protocol::FrameCutter cutter;
    std::vector<std::string> frames;
    for (std::size_t at = 0; at < bytes.size() || at == 0; at += piece) {
        cutter.append(bytes.substr(std::min(at, bytes.size()), piece));
        while (const auto frame = cutter.next()) {
            check(frame->size() <= protocol::maxFrameBytes, "a frame is longer than the limit");
            frames.emplace_back(*frame);
        }
        if (bytes.empty()) break;
    }
    return frames;
}

}  // namespace

void relayFrames(std::string_view bytes) {
    const std::string stream = protocol::withoutLineBreaks(std::string(bytes));
    const std::vector<std::string> whole = framesIn(stream, stream.size() + 1);
    // The way the bytes are split up must not matter. The first byte picks an odd piece size.
    const std::size_t piece = bytes.empty() ? 1 : 1 + static_cast<unsigned char>(bytes[0]) % 23;
    check(framesIn(stream, piece) == whole, "the frames depend on how the stream arrives");

    for (const std::string& frame : whole) {
        (void)protocol::decodeEnvelope(frame, protocol::defaultRelayDigit);
        // A frame that we send carries any JSON through unchanged, markers in its texts too.
        const auto json = Json::parse(frame);
        if (!json) continue;
        const std::vector<std::string> echoed = framesIn(protocol::frameOf(frame), 7);
        check(echoed.size() == 1, "a sent frame does not arrive as one");
        check(!echoed.empty() && Json::decode(echoed.front()) == *json, "a sent frame arrives changed");
    }
}

}  // namespace brambek::fuzz
