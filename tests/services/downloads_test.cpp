#include "services/downloads.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "engine/stage.h"
#include "services/profile_api.h"
#include "services/visuals.h"
#include "tests/services/connected_games.h"

namespace brambek {
namespace {

using testing::UnorderedElementsAre;

class DownloadsTest : public ConnectedGames {
protected:
    /// A design of that type which only the server has.
    Json downloadable(VisualType type) {
        // The first design of the type wins. With no match the result is an empty Json, which
        // `downloadableID` cannot turn into an id: its `value()` throws and so fails the test.
        for (const Json& design : games.standin().designs.downloadable()) {
            if (design["t"] == static_cast<int>(type)) return design;
        }
        return {};
    }
    int downloadableID(VisualType type) { return downloadable(type)["i"].asInt().value(); }

    // Asks for the avatar as the game would and returns the bytes of the file it is given, so a
    // cached copy and a fresh download look the same here. An empty result means that no file was
    // named, or that it could not be read.
    std::optional<std::string> avatar() {
        std::optional<std::string> content;
        game.downloads.getImagePath(owner, game.player.userID, [&](const std::optional<std::string>& file) {
            if (file) content = files.read(*file, Folder::caches);
        });
        // The callback writes to a local variable, so it has to be called before this function
        // returns.
        settle();
        return content;
    }

    /// Holds back the writing of a file, whose draft it makes a named pipe: the write waits until the pipe is opened
    /// at the other end too. That is at `release`, or after a minute, should the test be stuck behind the write.
    class HeldWrite {
    public:
        // The draft's name has to be the one that the writer of the file picks: the target,
        // ".part" and the process id, so "held.png" in process 4711 gives "held.png.part4711".
        // Under another name the write would go to an ordinary file and not be held.
        HeldWrite(Files& files, std::string_view name) {
            const std::string target = files.path(name, Folder::caches);
            draft_ = target + ".part" + std::to_string(::getpid());
            // `mkfifo` makes no folders, and the cache folder may not be there yet.
            std::filesystem::create_directories(std::filesystem::path(target).parent_path());
            // The outcome is kept for the test to assert: without the pipe nothing holds the
            // write, and the checks made meanwhile would prove nothing.
            made_ = ::mkfifo(draft_.c_str(), 0600) == 0;
            // Opened for writing as well, a pipe waits for no other end, and holds what is written to it.
            opener_ = std::jthread([this, released = released_.get_future()] {
                // Ends at `release` or after the minute, whichever comes first; both lead to the
                // pipe being opened.
                released.wait_for(std::chrono::minutes(1));
                pipe_ = ::open(draft_.c_str(), O_RDWR);
            });
        }
        // `release` comes first because it joins the thread that sets `pipe_`; before that the
        // descriptor could be read while it is being written. The unlink may find nothing, as a
        // failed write has removed the draft already.
        ~HeldWrite() {
            release();
            if (pipe_ >= 0) ::close(pipe_);
            ::unlink(draft_.c_str());
        }
        bool made() const { return made_; }
        const std::string& draft() const { return draft_; }
        // Can be called twice, by the test and then by the destructor. After the first call the
        // thread is no longer joinable, so the promise is not set again, which would throw.
        void release() {
            if (!opener_.joinable()) return;
            released_.set_value();
            opener_.join();
        }

    private:
        std::string draft_;
        bool made_ = false;
        int pipe_ = -1;
        std::promise<void> released_;
        std::jthread opener_;
    };

    drive::Link& link = games.client().link;
    Files& files = game.platform.files;
    // Registered while the fixture is built, after the intro, so it holds the events from the
    // whole body of a test. The listener owns the list behind this reference.
    const std::vector<UpdateImage>& updates = heard<UpdateImage>();
};

// Four lookups ask for three pictures, as "1-q" is asked for twice, and three events must come.
// They belong to two unknown designs, the deck and the board, so `getCardData` goes out twice and
// not once per picture.
TEST_F(DownloadsTest, EveryWaitingPictureOfAnUnknownDesignArrivesOneAtATime) {
    const int deck = downloadableID(VisualType::face);
    const int board = downloadableID(VisualType::board);
    const CardImage first = game.visuals.findCardImage({deck, "1-q"}, VisualType::face);
    EXPECT_TRUE(first.isWaiting);
    EXPECT_EQ(first.file.value().path, "images/cards/cards/1/1-q.png");
    game.visuals.findCardImage({deck, "1-q"}, VisualType::face);
    game.visuals.findCardImage({deck, "2-k"}, VisualType::face);
    game.visuals.findCardImage({board, "", true}, VisualType::board);

    games.world().frame();
    EXPECT_TRUE(games.until([&] {
        // Checked on each poll, not just at the end, since two requests side by side would be gone
        // again by then.
        EXPECT_LE(game.gateway.networkRequestsActivePostBody().size(), 1U);
        return updates.size() == 3;
    }));
    EXPECT_EQ(games.sent("getCardData").size(), 2U);
    for (const UpdateImage& update : updates) {
        // The lookup says face for the board too, and must still find the file that the event
        // named.
        const CardImage image = game.visuals.findCardImage(update.cardID, VisualType::face);
        EXPECT_FALSE(image.isWaiting);
        EXPECT_EQ(image.file.value().path, update.path);
        EXPECT_TRUE(update.cardID.visual == deck || update.path.ends_with("@2x.jpg"));
    }
}

// Three rounds ask for the same picture: answered with 404, cancelled while held, then let
// through. `show` expects it to be waiting at the start of each, so neither failure may be
// remembered as final or leave a file that passes for the picture.
TEST_F(DownloadsTest, AFailedOrCancelledPictureLeavesNothingAndIsTriedAgain) {
    const CardImageID back{downloadableID(VisualType::back)};
    const auto isPicture = [](const HttpRequest& request) { return request.url.ends_with(".png"); };
    const auto show = [&] {
        EXPECT_TRUE(game.visuals.findCardImage(back, VisualType::back).isWaiting);
        settle();
    };

    link.intercept = [&](const HttpRequest& request) {
        return isPicture(request) ? std::optional(HttpResponse{.status = 404, .body = "gone"}) : std::nullopt;
    };
    show();
    link.intercept = {};
    link.hold = isPicture;
    show();
    // The request is under way by now, because `show` has settled with the hold in place.
    game.gateway.networkRequestsCancelAll();
    EXPECT_TRUE(updates.empty());

    link.hold = {};
    show();
    EXPECT_EQ(updates.size(), 1U);
}

TEST_F(DownloadsTest, ASyncOwnsWhatTheServerListsUnderSafeNames) {
    int ends = 0;
    // One id comes as a number and one as text, and both count. The name "../a b" would lead out
    // of the folder; it is kept as "ab", without dots, slash and space.
    games.answer("getUserCardsWDict",
                 R"([{"i": 13, "p": "other", "t": 2}, {"i": "40", "p": "../a b", "t": 3, "s": 9}])");
    game.visuals.getUserCards(owner, [&] { ++ends; });
    settle();
    link.intercept = {};
    // The second sync fails on a dead link. Its callback must come all the same, which makes
    // `ends` 2, and the designs from the first sync must stay owned.
    link.setUp(false);
    game.visuals.getUserCards(owner, [&] { ++ends; });
    settle();

    EXPECT_EQ(ends, 2);
    EXPECT_THAT(game.catalogue.owned(), UnorderedElementsAre(1, 10, 12, 13, 40));
    EXPECT_EQ(game.catalogue.find(13).value().pic, "2");
    EXPECT_EQ(game.catalogue.find(40).value().pic, "ab");
}

TEST_F(DownloadsTest, AnUploadReplacesTheCachedAvatarOnlyWhenItSucceeds) {
    // Puts the photo where the upload looks for a picked one, then gives the request time to
    // finish.
    const auto upload = [&](const std::string& photo) {
        files.write(pickedPhotoName, Folder::temporary, photo);
        uploadAvatarImageToServer(game, true);
        settle();
    };
    const auto& uploads = heard<AvatarUploaded>();
    const std::string one = "\xFF\xD8\xFF one";
    const std::string two = "\xFF\xD8\xFF two";

    EXPECT_EQ(avatar(), std::nullopt);
    upload(one);
    EXPECT_EQ(avatar(), one);

    link.setUp(false);
    upload(two);
    EXPECT_TRUE(games.sees("key connection_failed"));
    // The link is still down, so these bytes can come only from the cached copy, which the failed
    // upload must have left alone.
    EXPECT_EQ(avatar(), one);

    link.setUp(true);
    upload(two);
    EXPECT_EQ(avatar(), two);
    // Three uploads were tried, and the one on the dead link must not be announced.
    EXPECT_EQ(uploads.size(), 2U);

    removeAvatar(game, owner, {});
    EXPECT_EQ(avatar(), std::nullopt);
}

TEST_F(DownloadsTest, AFileIsWrittenOffTheFrameLoopAndHeardOfInAFrameAfter) {
    HeldWrite held(files, "held.png");
    ASSERT_TRUE(held.made());
    link.intercept = [](const HttpRequest& request) {
        return request.url.ends_with("/held.png") ? std::optional(HttpResponse{.status = 200, .body = "picture"})
                                                  : std::nullopt;
    };

    std::vector<bool> heard;
    game.downloads.replace({game.gateway.url("/held.png"), "held.png", Folder::caches}, owner,
                           [&](bool stored) { heard.push_back(stored); });
    // Enough frames for the reply to arrive and the write to begin. If a frame did the writing
    // itself, it would block here until the pipe is opened.
    for (int frame = 0; frame < 10; ++frame) game.stage.frame();
    EXPECT_THAT(heard, testing::IsEmpty()) << "the frames waited for the disk";
    // Nor does forgetting an avatar wait for any file but its own.
    game.downloads.forgetAvatar(game.player.userID);
    EXPECT_THAT(heard, testing::IsEmpty()) << "forgetting an avatar waited for another file";
    EXPECT_TRUE(std::filesystem::exists(held.draft())) << "forgetting an avatar waited for another file";

    held.release();
    // Waits for the write to end but calls no listener: the result is handed over by the next
    // frame, as the two checks around that frame show.
    game.downloads.waitUntilStored();
    EXPECT_THAT(heard, testing::IsEmpty());
    game.stage.frame();
    // A pipe cannot be flushed to the disk, so the write fails, and leaves nothing.
    EXPECT_THAT(heard, testing::ElementsAre(false));
    EXPECT_FALSE(std::filesystem::exists(held.draft()));
    EXPECT_FALSE(files.exists("held.png", Folder::caches));
}

TEST_F(DownloadsTest, AFileOnTheDiskInTheFrameItCameInIsHeardOfInTheNext) {
    link.intercept = [](const HttpRequest& request) {
        return request.url.ends_with("/quick.png") || request.url.ends_with("/after.png")
                   ? std::optional(HttpResponse{.status = 200, .body = "picture"})
                   : std::nullopt;
    };
    std::vector<bool> heard;
    game.downloads.replace({game.gateway.url("/quick.png"), "quick.png", Folder::caches}, owner,
                           [&](bool stored) { heard.push_back(stored); });
    // Answered in the same frame, after it, and holds that frame until the file is on the disk.
    bool written = false;
    // The listener runs inside the frame and blocks it until the write is over, so the file is
    // complete before the frame ends. Even then the news must wait for the following frame.
    game.gateway.send({{.url = game.gateway.url("/after.png")}}).listen(owner, [&](const Reply&) {
        game.downloads.waitUntilStored();
        written = true;
    });
    // Stops right after the frame in which the file was written. One frame more would deliver the
    // news and spoil the check below.
    for (int frame = 0; !written && frame < 10; ++frame) game.stage.frame();
    ASSERT_TRUE(written);
    EXPECT_THAT(heard, testing::IsEmpty());
    game.stage.frame();
    EXPECT_THAT(heard, testing::ElementsAre(true));
    EXPECT_EQ(files.read("quick.png", Folder::caches), "picture");
}

TEST_F(DownloadsTest, ForgettingAnAvatarFirstTellsOfItsOwnWriteUnderWayAndLeavesNoCopy) {
    const std::string avatarPath = protocol::avatarPath(game.player.userID);
    link.intercept = [&](const HttpRequest& request) {
        return request.url.find(avatarPath) != std::string::npos || request.url.ends_with("/after.png")
                   ? std::optional(HttpResponse{.status = 200, .body = "\xFF\xD8\xFF face"})
                   : std::nullopt;
    };
    std::vector<std::optional<std::string>> heard;
    game.downloads.getImagePath(owner, game.player.userID,
                                [&](const std::optional<std::string>& file) { heard.push_back(file); });
    // Answered in the same frame after the avatar, whose write is then under way and not yet told of.
    std::optional<std::size_t> heardWhenForgotten;
    // Forgetting has to finish the avatar's own write and call its listener before the file is
    // removed, so the count taken directly afterwards is already 1. The optional stays empty if
    // this listener never ran, which a count of 0 could not tell apart.
    game.gateway.send({{.url = game.gateway.url("/after.png")}}).listen(owner, [&](const Reply&) {
        game.downloads.forgetAvatar(game.player.userID);
        heardWhenForgotten = heard.size();
    });
    for (int frame = 0; !heardWhenForgotten && frame < 10; ++frame) game.stage.frame();
    ASSERT_TRUE(heardWhenForgotten);
    EXPECT_EQ(*heardWhenForgotten, 1U) << "its write was not told of before the file went";

    game.downloads.waitUntilStored();
    // Gives a second call for the same write the chance to show up; the count must stay at 1.
    for (int frame = 0; frame < 3; ++frame) game.stage.frame();
    ASSERT_EQ(heard.size(), 1U);
    ASSERT_TRUE(heard[0]);
    // The listener was given a path, so the write had succeeded, and yet the file is gone.
    EXPECT_FALSE(files.exists(*heard[0], Folder::caches));
}

}  // namespace
}  // namespace brambek
