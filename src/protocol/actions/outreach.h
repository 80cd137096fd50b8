/*
 * Describes requests as compile-time constants with no behaviour of their own: each pairs a
 * gateway with the fields of the body, the fields that its signature covers, and traits. The first
 * four sign nothing. The four that go to `redeemGateway` carry `signature` as a field and list
 * what it covers. The two lists are separate, so a field added to the body stays unsigned until it
 * is also given to `signs`.
 */
#pragma once
/// Advertisements, announcements, the publisher's other games and promo codes.

#include "protocol/action.h"

namespace brambek::protocol {

inline constexpr std::string_view vizuruzorAgent = "Vizuruzor Network Agent/1.00";
inline constexpr Gateway showtimeGateway{"/showtime.php", vizuruzorAgent};
inline constexpr Gateway announcementsGateway{"/announcements.php", vizuruzorAgent};
inline constexpr Gateway gameListGateway{"/gamelist.php", vizuruzorAgent};

/// Folders of pictures on the base address.
inline constexpr std::string_view announcementPicturesPath = "/announcements/";
inline constexpr std::string_view gameIconsPath = "/games/";

namespace actions {

inline constexpr Action getAdSequence{
    "", showtimeGateway, {"is_full", "app_name", "version"}, signsNothing, anonymous | unregistered};

inline constexpr Action getAnnouncement{
    "", announcementsGateway, {"app_name", "system", "lang", "ver"}, signsNothing, anonymous | unregistered};

// Here `action` does not lead the body, so it is given like any other field.
inline constexpr Action getGameList{
    "", gameListGateway, {"app_name", "system", "adv_id", "action", "rand"}, signsNothing, anonymous | unregistered};
// The value that a caller supplies for the `action` field of `getGameList`.
inline constexpr std::string_view getGameListName = "get_banners";

inline constexpr Action saveGameClick{
    "redirect_save", gameListGateway, {"app", "adv_id", "path", "to_app"}, signsNothing, anonymous | unregistered};

// The signed order, `p`, `t`, `app`, is not the order of the body, `t`, `app`, `p`, so neither
// list can be derived from the other.
inline constexpr Action checkAvailability{
    "checkAvailability", redeemGateway, {signature, "t", "app", "p"}, signs("p", "t", "app"), anonymous};

inline constexpr Action checkCode{
    "checkCode", redeemGateway, {signature, "t", "app", "code"}, signs("code", "t", "app"), anonymous | changesAccount};

inline constexpr Action getPromoBannerToShow{"getPromoBannerToShow",
                                             redeemGateway,
                                             {signature, "t", "app", "p", "userid", "lang"},
                                             signs("p", "t", "app", "userid", "lang")};

// `code`, `v` and `scene` are sent without being signed, and `id` is signed before `userid`
// although it follows it in the body.
inline constexpr Action logPromoAction{"logPromoAction",
                                       redeemGateway,
                                       {signature, "t", "app", "userid", "id", "code", "v", "scene"},
                                       signs("t", "app", "id", "userid")};

}  // namespace actions
}  // namespace brambek::protocol
