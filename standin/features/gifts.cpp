/// The gift catalogue, and the gifts that players have received. Sending charges nothing: the game has paid by then.

#include "base/numbers.h"
#include "base/strings.h"
#include "protocol/actions/friends.h"
#include "protocol/products.h"
#include "standin/friends/social.h"

namespace brambek::standin {
namespace {

namespace actions = protocol::actions;

/// The answers to `sendGift`. Each is final: the game does not send that order again.
enum Delivery { delivered = 1, unknown = -1, unwelcome = -2 };

// The catalogue sends the categories in the order of the array below.
struct Category {
    /// Also the folder of its pictures.
    std::string_view key;
    std::string_view ru;
    std::string_view en;
};

constexpr Category categories[] = {
    {"treats", "Угощения", "Treats"},
    {"tokens", "Знаки внимания", "Keepsakes"},
    {"treasures", "Сокровища", "Treasures"},
    {"premium", "Подписки", "Subscriptions"},
};

// Most rows of the catalogue fill these fields by position, so a new field belongs at the end. For
// example, {5, "treats", "cake", 0, 10} costs no coins and ten crystals.
struct Gift {
    int id;
    std::string_view category;
    std::string_view picture;
    int coins = 0;
    int crystals = 0;
    std::string_view product{};
    bool forPremiumOnly = false;
};

// Ids must be unique, because `findGift` takes the first match. A category must equal a key in
// `categories`, or its gifts land in a list that no category names.
constexpr Gift gifts[] = {
    {1, "treats", "tea", 200},
    {2, "treats", "bagels", 500},
    {3, "treats", "kvass", 1500},
    {4, "treats", "honey", 3000},
    {5, "treats", "cake", 0, 10},
    {.id = 6, .category = "treats", .picture = "samovar", .coins = 5000, .forPremiumOnly = true},
    {7, "tokens", "rose", 1000},
    {8, "tokens", "heart", 0, 5},
    {.id = 9, .category = "tokens", .picture = "bouquet", .crystals = 25, .forPremiumOnly = true},
    {10, "tokens", "horseshoe", 0, 0, "gift1"},
    {11, "tokens", "balalaika", 0, 0, "gift2"},
    {12, "tokens", "doll", 0, 0, "gift4"},
    {13, "tokens", "parcel", 25'000},
    {14, "treasures", "cup", 0, 0, "gift3"},
    {15, "treasures", "egg", 0, 0, "gift5"},
    {16, "treasures", "ring", 0, 0, "gift6"},
    {17, "treasures", "diadem", 0, 0, "gift7"},
    {18, "treasures", "treasure", 0, 0, "gift8"},
    {19, "premium", "prem-7", 0, 0, "giftpremium7"},
    {20, "premium", "prem-30", 0, 0, "giftpremium30"},
    {21, "premium", "vip-7", 0, 0, "giftvip7"},
    {22, "premium", "vip-30", 0, 0, "giftvip30"},
    {23, "premium", "elite-7", 0, 0, "giftelite7"},
    {24, "premium", "elite-30", 0, 0, "giftelite30"},
};

// Both callers fill this by position, so the order of the fields matters. An empty key means that
// repeats of the order cannot be recognised.
struct Order {
    UserID sender = 0;
    UserID recipient = 0;
    std::int64_t giftID = 0;
    std::string message;
    bool isAnonymous = false;
    std::string key;
};

// The result points into the constant array and stays valid for the whole run. An id that is not
// in the catalogue gives null.
const Gift* findGift(std::int64_t id) {
    const auto* gift = std::ranges::find(gifts, id, &Gift::id);
    return gift == std::end(gifts) ? nullptr : gift;
}

Response getAllGiftsToSend(const Call& call) {
    // A call without this number does not equal 1 either, so such a game counts as one that does
    // not know the tiers.
    const bool knowsTiers = call.number("gift_tiers") == 1;
    Json catalogue = Json::object();
    for (const Category& category : categories) {
        catalogue.edit("cats").push(Json::array({category.key, category.key, category.ru, category.en}));
    }
    for (const Gift& gift : gifts) {
        const auto* product = protocol::findProduct(gift.product);
        // Only a product that is found and has a tier above 1 is held back. Gifts for coins or
        // crystals go to every game.
        if (product && product->tier > 1 && !knowsTiers) continue;
        catalogue.edit("gifts")
            .edit(gift.category)
            .push(Json::array(
                {gift.id, gift.picture, int{gift.forPremiumOnly}, gift.product, gift.coins, gift.crystals}));
    }
    return jsonReply(catalogue);
}

/// The days are added to those that are left, and never lower the tier.
void grantPremium(Core& core, const Account& recipient, const protocol::Product& product) {
    // Premium that has run out is counted from now, and premium that still runs is extended. With
    // three days left, a gift of seven days ends ten days from now.
    const std::int64_t from = std::max(core.calendar.unixSeconds(), recipient.premiumUntil);
    core.accounts.setPremium(recipient.id, std::max(recipient.premiumType, product.tier),
                             from + product.days * Calendar::secondsPerDay);
}

// Checks for a repeat before anything else, so an order that was delivered once still answers
// `delivered` when the recipient has blocked the sender since. The gift is stored before any
// premium is granted.
Delivery deliver(Core& core, const Order& order) {
    Store& store = core.store;
    // In SQL a comparison with null is never true. Orders without a key therefore never match an
    // earlier one, and each adds a gift.
    const Json key = order.key.empty() ? Json() : Json(order.key);
    // Keys are compared within one sender, so two players may use the same key.
    if (store.number("SELECT 1 FROM gifts WHERE sender = ? AND order_key = ?", {order.sender, key}) != 0)
        return delivered;

    const Gift* gift = findGift(order.giftID);
    const auto recipient = core.accounts.find(order.recipient);
    // A gift to oneself is answered like an unknown gift or recipient.
    if (!gift || !recipient || recipient->id == order.sender) return unknown;
    // A block stops every gift from that sender, while the recipient's option stops only the
    // anonymous ones.
    if (social::hasBlocked(store, recipient->id, order.sender) ||
        (order.isAnonymous && social::hasOption(store, recipient->id, protocol::anonymousGiftsBan))) {
        return unwelcome;
    }

    // Folder, picture and product are copied into the row, so later changes to the catalogue leave
    // received gifts as they were. `kept` and `announced` are not listed and take the defaults of
    // their columns.
    store.run(
        R"(INSERT INTO gifts (sender, recipient, order_key, folder, picture, premium, product, message, anonymous, sent_ms)
                 VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?))",
        {order.sender, recipient->id, key, gift->category, gift->picture, int{gift->forPremiumOnly}, gift->product,
         utf8Substring(order.message, 0, protocol::maxGiftMessageLength), int{order.isAnonymous},
         core.calendar.unixMs});
    // Only products that last for days change the recipient's account. For any other gift the
    // stored row is all there is.
    if (const auto* product = protocol::findProduct(gift->product); product && product->days > 0) {
        grantPremium(core, *recipient, *product);
    }
    return delivered;
}

Response sendGift(Core& core, const Call& call) {
    // A missing number becomes 0. No gift has that id, so an order without `giftID` is answered
    // with `unknown`.
    return numberReply(deliver(core, {call.user.id, call.number("id").value_or(0), call.number("giftID").value_or(0),
                                      call.text("message"), call.number("anonym") == 1, call.text("order")}));
}

/// The invoice says what was paid for, so the gift goes by its product and not by the id that the game names.
void deliverInvoice(Core& core, const Gift* gift, const Invoice& invoice) {
    const Json wish = Json::decode(invoice.additional);
    // The key is made from the invoice, so a second call for invoice 42 finds "invoice-42" and
    // neither adds a gift nor extends premium again.
    deliver(core, {invoice.user, wish["id"].asInt64().value_or(0), gift->id, wish["message"].asText().value_or(""),
                   wish["anonym"].asInt() == 1, "invoice-" + toText(invoice.id)});
}

// Any player's gifts can be listed, so the query itself hides what the caller may not see: ?1 is
// the player asked about and ?2 the caller. Messages are shown to their recipient alone, and an
// anonymous sender becomes 0 with an empty name, even for the recipient. The left join keeps gifts
// whose sender has no account row.
Response getAllUserGifts(Core& core, const Call& call) {
    return jsonReply(core.store.rows(R"(SELECT gifts.id, iif(anonymous, 0, sender) AS fr,
            iif(anonymous, '', coalesce(name, '')) AS fr_name, datetime(sent_ms / 1000, 'unixepoch') AS d,
            iif(recipient = ?2, message, '') AS me, picture AS gi_im, folder AS gi_fo, gifts.premium AS gi_p, product AS gi_pn
        FROM gifts LEFT JOIN accounts ON accounts.id = sender
        WHERE recipient = ?1 AND kept ORDER BY gifts.id DESC)",
                                     {call.number("id"), call.user.id}));
}

Response deleteGift(Core& core, const Call& call) {
    // The row is only hidden. It has to stay, because its order key is what stops a repeated order
    // from delivering the gift again.
    const int deleted =
        core.store.run("UPDATE gifts SET kept = 0 WHERE id = ? AND recipient = ?", {call.number("id"), call.user.id});
    // No row matches if the gift does not exist or belongs to another player, and both get the
    // same answer.
    return deleted > 0 ? done() : forbidden();
}

/// Names the newest gift that the player has not heard of. A game that is called back to its match would not show it.
void announceGift(Core& core, const Account& user, Json& status) {
    // `bid` is set by the lobby's listener to the same signal, so this one has to run after it.
    // Otherwise the field would be missing and count as 0. Returning before the update leaves the
    // gift unannounced for a later status.
    if (status["bid"].asInt64().value_or(0) != 0) return;
    // All waiting gifts are marked at once although only one is named: after three new gifts the
    // player hears of the newest, and the other two are not announced later.
    if (core.store.run("UPDATE gifts SET announced = 1 WHERE recipient = ? AND kept AND NOT announced", {user.id}) >
        0) {
        status.set("gift", social::latestPresents(core.store, user.id)[0]);
    }
}

}  // namespace

void addGifts(Core& core) {
    core.router.on(actions::getAllGiftsToSend, getAllGiftsToSend);
    core.router.on(actions::sendGift, core.bind(sendGift));
    core.router.on(actions::getAllUserGifts, core.bind(getAllUserGifts));
    core.router.on(actions::deleteGift, core.bind(deleteGift));
    for (const Gift& gift : gifts) {
        if (const auto* product = protocol::findProduct(gift.product)) {
            // The address of the gift is kept for later invoices. That works because the loop
            // variable refers to the element of the constant array and not to a copy.
            core.webProducts[std::string(gift.product)] = {product->roubles(), core.bind(deliverInvoice, &gift)};
        }
    }

    core.statusReply.connect(core, core.bind(announceGift));
    core.onlineInfoReply.connect(core, [&](const Account& user, Json& info) {
        info.set("presents", social::latestPresents(core.store, user.id))
            .set("pre_qnt", social::countPresents(core.store, user.id));
    });
}

}  // namespace brambek::standin
