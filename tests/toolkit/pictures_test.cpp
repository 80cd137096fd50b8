/*
 * Checks what card and avatar pictures show before and after their files arrive, and whose avatar
 * answers a tap. The folder of a texture tells where it came from: the bundled resources at first,
 * the documents once a design has been fetched.
 */
#include "shell/event_dispatcher.h"
#include "tests/toolkit/bare_game.h"
#include "toolkit/avatar.h"
#include "toolkit/card_tile.h"

namespace brambek {
namespace {

class ServedPictures : public BareGame {
protected:
    ServedPictures() : BareGame({.standin = true}) {}
};

TEST_F(ServedPictures, ADesignFromTheServerTakesTheDefaultsPlace) {
    constexpr int deckForSale = 24;
    CardPicture& queen = getCardImage(screen(), {deckForSale, "1-q"}, VisualType::face);
    CardPicture& king = getCardImage(screen(), {deckForSale, "1-k"}, VisualType::face);
    // Removed while its design may still be on the way, so a late arrival must cope with a picture
    // that has gone.
    getCardImage(screen(), {deckForSale, "1-a"}, VisualType::face).remove();
    const Vec2 size = queen.size();
    EXPECT_EQ(queen.card.texture()->folder, Folder::resource);

    games.wait(3000);
    // Both were asked for together, so the name is checked to show that neither got the other's
    // design.
    for (const auto& [picture, name] : {std::pair{&queen, "1-q"}, {&king, "1-k"}}) {
        EXPECT_EQ(picture->card.texture()->folder, Folder::documents);
        EXPECT_NE(picture->card.pathToImage().find(name), std::string::npos);
    }
    EXPECT_EQ(queen.size(), size);
}

TEST_F(ServedPictures, AnAvatarShowsOnlyASoundPhoto) {
    Files& files = game.platform.files;
    // Cached photos are named after the user. User 71 has a real picture, 72 has a file that
    // cannot be decoded and 73 has none, so the last two must fall back to the default.
    files.write("71.jpg", Folder::caches, *files.read("images/bot_avatars/1.jpg", Folder::resource));
    files.write("72.jpg", Folder::caches, "not a picture");
    const Avatar* avatars[] = {&showUserAvatar(screen(), {.userID = 71}), &showUserAvatar(screen(), {.userID = 72}),
                               &showUserAvatar(screen(), {.userID = 73})};
    games.wait(1000);
    EXPECT_EQ(avatars[0]->photo.pathToImage(), "71.jpg");
    EXPECT_EQ(avatars[1]->photo.pathToImage(), "images/netplay/def-ava.jpg");
    EXPECT_EQ(avatars[2]->photo.pathToImage(), "images/netplay/def-ava.jpg");
}

TEST_F(ServedPictures, OnlyAnotherPlayersClickableAvatarAsksForTheProfile) {
    std::vector<UserID> asked;
    game.eventDispatcher.on<AvatarTapped>(screen(), [&](const AvatarTapped& event) { asked.push_back(event.userID); });
    // The avatars pile up in one place, and each tap meets the newest on top.
    for (const auto& [user, isClickable] : {std::pair{game.player.userID, true}, {71, false}, {72, true}}) {
        showUserAvatar(screen(), {.userID = user, .at = {200, 200}, .premiumType = 5, .isClickable = isClickable});
        tap({200, 200});
    }
    EXPECT_EQ(asked, std::vector<UserID>{72});
}

}  // namespace
}  // namespace brambek
