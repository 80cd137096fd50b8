#include "platform/files.h"

#include "platform/bitmap.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "tests/support/scratch_folder.h"

namespace brambek {
namespace {

using namespace std::string_literals;

TEST(Files, WritesReplacesAndRemovesWithinItsFolders) {
    ScratchFolder home;
    Files files(FolderPaths::under(home.path(), home.path()));
    ASSERT_EQ(files.prepare(), std::nullopt);
    EXPECT_TRUE(files.write("a/b.txt", Folder::caches, "old"));
    EXPECT_TRUE(files.write("a/b.txt", Folder::caches, "n\0w"s));
    EXPECT_EQ(files.read("a/b.txt", Folder::caches), "n\0w"s);
    EXPECT_FALSE(files.write("a", Folder::caches, "a folder is in the way"));
    EXPECT_EQ(files.list("", Folder::caches), std::vector{"a"s}) << "no draft is left behind";
    EXPECT_FALSE(files.write("c.txt", Folder::resource, "read-only"));

    for (const std::string& name :
         {""s, "../caches/a/b.txt"s, home.path() + "/caches/a/b.txt", "x/../../y"s, "x\0y"s}) {
        EXPECT_FALSE(files.exists(name, Folder::documents)) << name;
        EXPECT_FALSE(files.write(name, Folder::documents, "x")) << name;
        EXPECT_FALSE(files.remove(name, Folder::documents)) << name;
    }
    EXPECT_NE(Files(FolderPaths::under(home.path() + "/caches/a/b.txt", "")).prepare(), std::nullopt);
    EXPECT_TRUE(files.remove("a/b.txt", Folder::caches));
    EXPECT_EQ(files.read("a/b.txt", Folder::caches), std::nullopt);
}

TEST(Clock, LocalTimeFollowsTheZone) {
    const VirtualClock clock(1'709'247'600'000, 3 * 3600);
    const CalendarTime firstOfMarch{.year = 2024, .month = 3, .day = 1, .hour = 2, .weekday = 5, .dayOfYear = 61};
    EXPECT_EQ(clock.localTime(), firstOfMarch);
    EXPECT_EQ(clock.unixSecondsOfLocal(firstOfMarch), clock.unixSeconds());
}

TEST(Device, OnlyWebAddressesMayBeOpened) {
    EXPECT_TRUE(isWebAddress("https://example.com/a?b=c"));
    for (const char* address :
         {"", "http://", "file:///etc/passwd", "http:///x", "--help", "http://a b", "http://a\n"}) {
        EXPECT_FALSE(isWebAddress(address)) << address;
    }
}

TEST(Photo, IsTurnedUprightAndShrunk) {
    Bitmap lying(400, 200, {0, 0, 0, 255});
    for (int y = 0; y < 100; ++y) std::fill_n(&lying.at(0, y), 200, Pixel{255, 255, 255, 255});
    const std::string turnRight =
        "\xff\xe1\0\x22"
        "Exif\0\0MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0"s;
    const auto photo = photoAsJpeg(encodeJpeg(lying, 0.9f).insert(2, turnRight), 200);
    ASSERT_TRUE(photo);
    EXPECT_EQ(measureImage(*photo), (PixelSize{100, 200}));
    EXPECT_GT(decodeImage(*photo)->at(75, 50).r, 200);
    EXPECT_EQ(photo->find("Exif"), std::string::npos);
    EXPECT_FALSE(photoAsJpeg("not a picture", 200));
}

}  // namespace
}  // namespace brambek
