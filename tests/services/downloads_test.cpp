#include "services/downloads.h"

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
        for (const Json& design : games.standin().designs.downloadable()) {
            if (design["t"] == static_cast<int>(type)) return design;
        }
        return {};
    }
    int downloadableID(VisualType type) { return downloadable(type)["i"].asInt().value(); }

    std::optional<std::string> avatar() {
        std::optional<std::string> content;
        game.downloads.getImagePath(owner, game.player.userID, [&](const std::optional<std::string>& file) {
            if (file) content = files.read(*file, Folder::caches);
        });
        settle();
        return content;
    }

    drive::Link& link = games.client().link;
    Files& files = game.platform.files;
    const std::vector<UpdateImage>& updates = heard<UpdateImage>();
};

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
        EXPECT_LE(game.gateway.networkRequestsActivePostBody().size(), 1U);
        return updates.size() == 3;
    }));
    EXPECT_EQ(games.sent("getCardData").size(), 2U);
    for (const UpdateImage& update : updates) {
        const CardImage image = game.visuals.findCardImage(update.cardID, VisualType::face);
        EXPECT_FALSE(image.isWaiting);
        EXPECT_EQ(image.file.value().path, update.path);
        EXPECT_TRUE(update.cardID.visual == deck || update.path.ends_with("@2x.jpg"));
    }
}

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
    game.gateway.networkRequestsCancelAll();
    EXPECT_TRUE(updates.empty());

    link.hold = {};
    show();
    EXPECT_EQ(updates.size(), 1U);
}

TEST_F(DownloadsTest, ASyncOwnsWhatTheServerListsUnderSafeNames) {
    int ends = 0;
    games.answer("getUserCardsWDict",
                 R"([{"i": 13, "p": "other", "t": 2}, {"i": "40", "p": "../a b", "t": 3, "s": 9}])");
    game.visuals.getUserCards(owner, [&] { ++ends; });
    settle();
    link.intercept = {};
    link.setUp(false);
    game.visuals.getUserCards(owner, [&] { ++ends; });
    settle();

    EXPECT_EQ(ends, 2);
    EXPECT_THAT(game.catalogue.owned(), UnorderedElementsAre(1, 10, 12, 13, 40));
    EXPECT_EQ(game.catalogue.find(13).value().pic, "2");
    EXPECT_EQ(game.catalogue.find(40).value().pic, "ab");
}

TEST_F(DownloadsTest, AnUploadReplacesTheCachedAvatarOnlyWhenItSucceeds) {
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
    EXPECT_EQ(avatar(), one);

    link.setUp(true);
    upload(two);
    EXPECT_EQ(avatar(), two);
    EXPECT_EQ(uploads.size(), 2U);

    removeAvatar(game, owner, {});
    EXPECT_EQ(avatar(), std::nullopt);
}

}  // namespace
}  // namespace brambek
