/*
 * Checks decoding pictures ahead on a pool of threads, first the pool alone and then through a
 * stage that draws. A `HeldDecoder` stands in for the real decoding and blocks every picture at a
 * latch, so a test can look at pictures that are queued or in flight before it lets them go. The
 * usual order is to start pictures, await those that should have begun, check, count the latch
 * down, and then look at the result. Where the decoder is lent to the stage's pictures, it is
 * taken back before the test ends.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <thread>

#include "engine/decoding.h"
#include "engine/pictures.h"
#include "engine/render/renderer.h"
#include "platform/desktop/window.h"
#include "tests/engine/drawing_test.h"

namespace brambek {
namespace {

using Kind = DecodingAhead::Taken::Kind;

/// A decoder that holds each picture until it is let go, so that a test sees it in flight.
struct HeldDecoder {
    // The function holds a pointer to this decoder and runs on the pool's threads, so the decoder
    // has to outlive the pool it is given to.
    DecodingAhead::Decode decode() {
        return [this](const Texture& texture) -> std::optional<Bitmap> {
            ++begun;
            release.wait();
            return result ? result(texture) : Bitmap(2, 2, green);
        };
    }

    // Waits without a time limit: a count that the pool cannot reach, such as more pictures than
    // it has threads while they are held, would hang the test.
    void awaitBegun(int count) const {
        while (begun < count) std::this_thread::yield();
    }

    std::atomic<int> begun = 0;
    // A latch opens once and stays open, so pictures begun after the release pass straight
    // through.
    std::latch release{1};
    /// What a picture is decoded into; else two green pixels.
    DecodingAhead::Decode result;
};

std::shared_ptr<Texture> textureOf(int side) {
    auto texture = std::make_shared<Texture>();
    // The size is enough here, because the held decoder does not read any file.
    texture->pixels = {side, side};
    return texture;
}

TEST(DecodingAhead, HandsOverEachPictureOnceAndDropsThoseWhoseTextureWent) {
    HeldDecoder decoder;
    DecodingAhead ahead(decoder.decode());
    auto first = textureOf(2);
    auto second = textureOf(2);
    ASSERT_TRUE(ahead.start(first));
    ASSERT_TRUE(ahead.start(second));
    // 1 << 13 is 8192 a side, about 67 million pixels for one picture.
    EXPECT_FALSE(ahead.start(textureOf(1 << 13))) << "too large for what may wait";
    decoder.awaitBegun(2);
    EXPECT_EQ(ahead.take(*first, false).kind, Kind::inFlight);
    // Same size as the first but another texture: a picture is looked up by its texture, not by
    // what it looks like.
    EXPECT_EQ(ahead.take(*textureOf(2), false).kind, Kind::absent) << "never started";

    // Lets go of the test's reference while the second is still in flight, so its result has
    // nobody left to go to.
    second.reset();
    decoder.release.count_down();
    const auto taken = ahead.take(*first, true);
    ASSERT_EQ(taken.kind, Kind::ready);
    EXPECT_EQ(taken.bitmap->at(0, 0), green);
    EXPECT_EQ(ahead.take(*first, false).kind, Kind::absent) << "handed over already";
    // Well before a picture that nobody asks for would be let go for its age.
    bool dropped = false;
    // The second may still be finishing on its own thread when the first is taken, so the count is
    // polled over several frames instead of being checked once.
    for (int frame = 0; frame < DecodingAhead::framesKept / 2 && !dropped; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ahead.age();
        dropped = ahead.count() == 0;
    }
    EXPECT_TRUE(dropped) << "the second went while it was decoded, and is let go";
}

TEST(DecodingAhead, WaitingTakesBackWhatHasNotBegunAndTheQueueIsBounded) {
    HeldDecoder decoder;
    // Held by pointer so that the test chooses the moment of destruction, further down.
    auto ahead = std::make_unique<DecodingAhead>(decoder.decode());
    std::vector<std::shared_ptr<Texture>> textures;
    const auto start = [&](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            textures.push_back(textureOf(1));
            // A failed ASSERT leaves this lambda, not the test that called it.
            ASSERT_TRUE(ahead->start(textures.back())) << i;
        }
    };
    start(DecodingAhead::threads);
    // Each thread must have picked up its picture before the queue is filled. Otherwise some of
    // these would still take up places in the queue, and one of the next `mostQueued` starts would
    // be refused.
    decoder.awaitBegun(DecodingAhead::threads);
    start(DecodingAhead::mostQueued);
    const auto late = textureOf(1);
    EXPECT_FALSE(ahead->start(late)) << "the queue is full";

    // The last one queued has not begun: the caller decodes it itself, and there is room again.
    EXPECT_EQ(ahead->take(*textures.back(), true).kind, Kind::absent);
    EXPECT_TRUE(ahead->start(late));

    // Only what has begun is finished when the pool stops, and its owner waits for that.
    ahead->stop();
    EXPECT_FALSE(ahead->start(textureOf(1))) << "stopped";
    // Has to come before the reset, which waits for the pictures in flight and would otherwise
    // never return.
    decoder.release.count_down();
    ahead.reset();
    // One for each thread: nothing that was still queued at the stop was decoded, `late` included.
    EXPECT_EQ(decoder.begun, DecodingAhead::threads);
}

class DecodingDrawingTest : public DrawingTest {};

TEST_F(DecodingDrawingTest, AShotWaitsForAPictureThatIsBeingDecodedAheadAndUsesIt) {
    HeldDecoder decoder;
    stage.pictures.holdDecodingAhead(decoder.decode());
    store("red.png", Bitmap(20, 20, red));
    root.newImage("red.png", {100, 100}, {}, Folder::temporary);
    decoder.awaitBegun(1);
    // The release must come from another thread, because `shoot` keeps this one waiting for the
    // picture. The `jthread` joins at the end of the test, before `decoder` is destroyed.
    const std::jthread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        decoder.release.count_down();
    });
    // The file is red and the held decoder answers green, so the colour tells which of the two was
    // used.
    EXPECT_THAT(shoot().at(100, 100), Shows(green)) << "the pixels came from decoding ahead";
    // The stage belongs to the fixture and outlives the local `decoder`, which its decoding
    // function still points to; hence this call before the test returns.
    stage.pictures.releaseDecodingAhead();
}

TEST_F(DecodingDrawingTest, APictureFoundDamagedAheadIsDrawnAsAMissingOne) {
    HeldDecoder decoder;
    decoder.result = [this](const Texture& texture) { return stage.pictures.decode(texture); };
    stage.pictures.holdDecodingAhead(decoder.decode());
    std::string rotten = encodePng(Bitmap(100, 100, red));
    // A PNG has its size in bytes 16 to 23, so garbling 20 bytes from 45 on leaves the size
    // readable and spoils what follows.
    headless.files.write("rotten.png", Folder::temporary, rotten.replace(45, 20, 20, 'x'));
    const Picture& missing = root.newImage("none.png", {200, 300}, {}, Folder::temporary);
    const Picture& damaged = root.newImage("rotten.png", {600, 300}, {}, Folder::temporary);
    decoder.awaitBegun(2);
    EXPECT_EQ(Vec2(damaged.width, damaged.height), Vec2(100, 100)) << "as the header says, until it is decoded";
    decoder.release.count_down();

    const Bitmap shot = shoot();
    EXPECT_THAT(shot.at(200, 300), Shows(white));
    // Compares columns 450 to 749, around the damaged picture, with 50 to 349, around the missing
    // one.
    EXPECT_TRUE(sameColumns(shot, 600, 200, 150));
    EXPECT_EQ(Vec2(damaged.width, damaged.height), Vec2(missing.width, missing.height));
    EXPECT_THAT(problems.list(), testing::ElementsAre("missing picture: none.png", "damaged picture: rotten.png"));
    stage.pictures.releaseDecodingAhead();
}

TEST_F(DecodingDrawingTest, ALatePictureFoundDamagedOnTheDrawingThreadTakesThePlaceholdersSizeToo) {
    std::string error;
    const auto window = Window::open({.size = surface, .offscreen = true}, error);
    ASSERT_NE(window, nullptr) << error;
    window->makeCurrent();
    HeldDecoder decoder;
    stage.pictures.holdDecodingAhead(decoder.decode());
    Renderer direct(stage);
    std::vector<std::shared_ptr<Texture>> held;
    // One held picture for each thread keeps the whole pool busy, so that `rotten.png` cannot
    // begin there.
    for (int i = 0; i < DecodingAhead::threads; ++i) {
        store(std::to_string(i) + ".png", Bitmap(2, 2, red));
        held.push_back(stage.pictures.load(std::to_string(i) + ".png", Folder::temporary));
    }
    decoder.awaitBegun(DecodingAhead::threads);
    std::string rotten = encodePng(Bitmap(100, 100, red));
    headless.files.write("rotten.png", Folder::temporary, rotten.replace(45, 20, 20, 'x'));
    const Picture& damaged = root.newImage("rotten.png", {300, 300}, {}, Folder::temporary);

    // It waits in the queue behind the held pictures, until it is late and taken back to be decoded here.
    for (int frame = 0; frame < 20 && !direct.draw(surface); ++frame) {
    }
    EXPECT_EQ(Vec2(damaged.width, damaged.height), Vec2(160, 250));
    EXPECT_THAT(problems.list(), testing::ElementsAre("damaged picture: rotten.png"));
    // The checks above passed with every thread still held, so the damage was found on this
    // thread.
    decoder.release.count_down();
    stage.pictures.releaseDecodingAhead();
}

}  // namespace
}  // namespace brambek
