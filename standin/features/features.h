#pragma once
/// What the stand-in serves. A feature is a file of this folder, whose function makes its tables and its routes.

namespace brambek::standin {

class Core;

void addIdentification(Core& core);
void addDiagnostics(Core& core);
void addBalances(Core& core);
void addProfile(Core& core);
void addLogins(Core& core);
void addAvatars(Core& core);
void addCatalogue(Core& core);
void addStaticFiles(Core& core);
void addMerchantPage(Core& core);
void addSite(Core& core);
void addPurchases(Core& core);
void addAppearanceShop(Core& core);
void addStarterPack(Core& core);
void addLobby(Core& core);
void addMatches(Core& core);
void addLeaderboards(Core& core);
void addFriends(Core& core);
void addMessages(Core& core);
void addGifts(Core& core);
void addOutreach(Core& core);
void addPromoCodes(Core& core);
void addDailyRewards(Core& core);
void addLevelRewards(Core& core);
void addSeasons(Core& core);

// clang-format off
inline constexpr void (*features[])(Core&) = {
    addIdentification,
    addDiagnostics,
    addBalances,
    addProfile,
    addLogins,
    addAvatars,
    addCatalogue,
    addStaticFiles,
    addMerchantPage,
    addSite,
    addPurchases,
    addAppearanceShop,
    addStarterPack,
    addLobby,
    addMatches,
    addLeaderboards,
    addFriends,
    addMessages,
    addGifts,
    addOutreach,
    addPromoCodes,
    addDailyRewards,
    addLevelRewards,
    addSeasons,
};
// clang-format on

}  // namespace brambek::standin
