#include "protocol/frames.h"

#include <gmock/gmock.h>

#include "base/digest.h"
#include "protocol/envelope.h"

namespace brambek::protocol {
namespace {

using testing::ElementsAre;

std::vector<std::string> cut(std::string_view stream, std::size_t pieceSize = 1 << 20) {
    FrameCutter cutter;
    std::vector<std::string> frames;
    for (std::size_t at = 0; at < stream.size(); at += pieceSize) {
        cutter.append(stream.substr(at, pieceSize));
        while (const auto frame = cutter.next()) frames.emplace_back(*frame);
    }
    return frames;
}

TEST(FrameCutter, FindsTheSameFramesHoweverTheStreamIsSplit) {
    const std::string stream = "junk__JSON__END__" + frameOf("1") + frameOf("[2]") + "__JSON_" + frameOf("3") +
                               std::string(frameStart) + "unfinished";
    for (std::size_t size = 1; size <= stream.size(); ++size)
        EXPECT_THAT(cut(stream, size), ElementsAre("1", "[2]", "3"));
}

TEST(FrameCutter, DropsAnEndlessFrameAndGoesOn) {
    const std::string stream = std::string(frameStart) + std::string(2 * maxFrameBytes, 'x') + frameOf("1");
    EXPECT_THAT(cut(stream, 4096), ElementsAre("1"));
    EXPECT_THAT(cut(stream), ElementsAre("1"));
}

TEST(FrameCutter, GetsThroughAFloodOfStartMarkers) {
    std::string stream;
    while (stream.size() < 8 * maxFrameBytes) stream += frameStart;
    EXPECT_THAT(cut(stream + std::string(frameEnd) + frameOf("1"), maxFrameBytes), testing::Contains("1"));
}

TEST(Frame, CarriesMarkersInsideItsTexts) {
    const Json chat = Json::object({{"text", R"(\__JSON__END__JSON__END____JSON__START__{"a":5}__JSON__END__)"}});
    const auto frames = cut(frameOf(chat.dump()));
    ASSERT_EQ(frames.size(), 1U);
    EXPECT_EQ(Json::decode(frames[0]), chat);
}

TEST(Envelope, WritesAPingWithoutAValue) {
    EXPECT_EQ(encodeEnvelope({.action = MessageID::ping, .ownerID = "me"}, 3),
              R"({"a":"ping","o":"me","h":")" + md5Hex("ping3me") + R"("})");
}

TEST(Envelope, KeepsTheTableServersKeysAndDecodesAValueSentAsText) {
    const auto read = decodeEnvelope(encodeEnvelope({MessageID::sync_info, "[1]", "server", 2, 100001}, 3), 3);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->action, MessageID::sync_info);
    EXPECT_EQ(read->value, Json::array({1}));
    EXPECT_EQ(read->originSeat, 2);
    EXPECT_EQ(read->forUser, 100001);
}

TEST(Envelope, IsRefusedWithoutTheRightDigest) {
    const std::string digest = md5Hex("53me");
    EXPECT_TRUE(decodeEnvelope(R"({"a":5,"o":"me","h":")" + digest + R"("})", 3));
    EXPECT_FALSE(decodeEnvelope(R"({"a":5,"o":"me","h":")" + digest + R"("})", 4));
    for (const char* text : {"", "[]", "{", R"({"a":5,"o":"me"})", R"({"a":{},"o":[],"h":1})"}) {
        EXPECT_FALSE(decodeEnvelope(text, 3)) << text;
    }
}

}  // namespace
}  // namespace brambek::protocol
