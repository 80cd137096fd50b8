/*
 * Draws shared pieces into whatever Builder it is given, with the plate or line first and the
 * wording over it. Where a caller may want to change or move the result, the label or view is
 * returned. TallWindow puts up its backing, title and close button before the derived window adds
 * its own content.
 */
#include "screens/friends/parts.h"

#include "toolkit/avatar.h"

namespace brambek::friends {

void addHeading(const Builder& into, LabelSpec title, std::string_view line) {
    into.addPicture({.image = line, .at = title.at, .size = Vec2{columnWidth, 44}});
    // The spec is the function's own copy, and any size, colour or width limit set by the caller
    // is overwritten.
    title.at.y -= 3;
    title.size = 23;
    title.color = ink::gold;
    title.maxWidth = 300;
    into.addLabel(title);
}

Label& addCounter(const Builder& into, Vec2 at, std::string_view count) {
    into.addPicture({.image = "images/friends/counter", .at = at});
    return into.addLabel({.text = count, .at = at, .size = 18, .color = ink::caption, .maxWidth = 38});
}

View& addRoundAvatar(const Builder& into, UserID user, Vec2 at, float scale) {
    View& avatar = into.addView(at);
    avatar.setScale(scale);
    // The default picture stands in from the start, so the ring is not empty while the photo is
    // fetched.
    Picture& photo = avatar.addPicture({.image = "images/netplay/def-ava.jpg", .size = Vec2{80, 80}});
    photo.setMask("images/netplay/ava-mask.png");
    avatar.addPicture({.image = "images/netplay/ava-frame"});
    showPhotoWhenFetched(into.game, photo, user);
    return avatar;
}

void addRankBadge(const Builder& into, Vec2 at, int level) {
    // The black copy goes in first, one unit down and right, so that the badge covers all but its
    // rim.
    getRankImage(into, at + Vec2{1, 1}, level, true).fill = Color::grey(0);
    getRankImage(into, at, level, true);
}

Label& addStatisticsRow(const Builder& into, float line, const StatisticsRow& row) {
    into.addPicture({.image = "images/friends/stat-row", .at = {0, line + 1}});
    into.addPicture({.image = "images/friends/" + std::string(row.icon), .at = {-228, line}, .scale = 0.78f});
    // The name ends at 96 at the latest and the value starts at 104 at the earliest, so they
    // cannot meet.
    into.addLabel({.key = row.key, .at = {-194, line}, .size = 22, .anchor = anchor::left, .maxWidth = 290});
    return into.addLabel(
        {.text = row.value, .at = {244, line}, .color = row.color, .anchor = anchor::right, .maxWidth = 140});
}

TallWindow::TallWindow(Game& game, std::string_view title, float darkness) : Dialog(game, {.darkness = darkness}) {
    addPicture({.image = "images/friends/popup-profile.png"});
    title_ = &addLabel({.key = title, .at = {0, titleY}, .size = 28.5, .color = ink::gold, .maxWidth = 360});
    addCloseButton({.image = "images/friends/close", .at = {298, -352}, .scale = 1.25, .once = true},
                   [this] { close(); });
}

}  // namespace brambek::friends
