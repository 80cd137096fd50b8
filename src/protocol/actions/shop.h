/*
 * Describes the shop requests as compile-time constants: first the queries for what is on sale,
 * then the purchases, then the log entry and the invoice. The purchases sent to `mainGateway` are
 * signed and marked `changesAccount`, while `logPurchase` signs nothing and goes to another
 * gateway.
 */
#pragma once
/// The actions that show what is for sale, and record what was bought.

#include "protocol/action.h"

namespace brambek::protocol::actions {

// Signed fields and traits are left out here, so the defaults of `Action` apply; that is not the
// same as writing `signsNothing`.
inline constexpr Action getShopData{"getShopData", mainGateway, {"userid", "app"}};
inline constexpr Action getShopDataCrystals{"getShopDataCrystals", mainGateway, {"userid", "app"}};
inline constexpr Action getAppearanceShopData{
    "getAppearanceShopData", mainGateway, {"userid", "type", "system", "ver"}};
inline constexpr Action getPurchasesDict{"getPurchasesDict", globalUsersGateway, {"game"}, signsNothing, anonymous};

inline constexpr Action purchaseFromAppearanceShop{
    .name = "purchaseFromAppearanceShop",
    .gateway = mainGateway,
    .fields = {"userid", signature, "ostime", "id"},
    .signedFields = signs("userid", "ostime", "id"),
    .traits = changesAccount,
};
inline constexpr Action purchaseVisual{
    "purchaseVisual", mainGateway, {"userid", signature, "ostime"}, signs("userid", "ostime"), changesAccount};
// The body has `id` before `ostime`, but the signature takes `ostime` first.
inline constexpr Action purchaseStarterPack{
    .name = "purchaseStarterPack",
    .gateway = mainGateway,
    .fields = {"userid", "id", signature, "ostime"},
    .signedFields = signs("userid", "ostime", "id"),
    .traits = changesAccount,
};
inline constexpr Action premiumBought2{
    "premiumBought2", mainGateway, {"userid", "id", signature}, signs("userid", "id"), changesAccount};

// `as` gives this one action its own agent name; the shared `globalUsersGateway` is a constant and
// keeps its own.
inline constexpr Action logPurchase{"logPurchase",
                                    globalUsersGateway.as("Reg User Network Agent/1.00"),
                                    {"id", "purchase", "receipt"},
                                    signsNothing,
                                    unregistered | leadingAmpersand};

/// Opens an invoice for the web payment.
inline constexpr Action getPurchaseData{
    .name = "getPurchaseData",
    .gateway = mainGateway,
    .fields = {"userid", "app", "game_name", "message", "additional", signature},
    .signedFields = signs("userid", "game_name", "app"),
};

}  // namespace brambek::protocol::actions
