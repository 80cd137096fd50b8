/// The part of `FriendsAPI` that keeps paid gifts until the server has answered for them.

#include <fmt/format.h>

#include "base/numbers.h"
#include "base/random.h"
#include "platform/clock.h"
#include "services/friends_api.h"
#include "services/services.h"
#include "shell/settings.h"

namespace brambek {
namespace {

constexpr int slotCount = 5;

/// Six secured settings, such as "gift3order". It is occupied exactly when its `giftID` exists.
class Slot {
public:
    Slot(Settings& settings, int number) : settings_(settings), number_(number) {}

    bool isOccupied() const { return settings_.getSettingSecured(key("giftID")).has_value(); }
    std::int64_t tries() const { return number("tries"); }
    void setTries(std::int64_t tries) const { settings_.setSettingSecured(key("tries"), tries); }

    GiftOrder gift() const {
        return {number("id"), number("giftID"), text("message"), number("anonym") == 1, text("order")};
    }

    void store(const GiftOrder& gift) const {
        settings_.transaction([&] {
            settings_.setSettingSecured(key("giftID"), gift.giftID);
            settings_.setSettingSecured(key("id"), gift.id);
            settings_.setSettingSecured(key("message"), gift.message);
            settings_.setSettingSecured(key("anonym"), int{gift.anonym});
            settings_.setSettingSecured(key("order"), gift.order);
            setTries(0);
        });
    }

    void clear() const {
        settings_.transaction([&] {
            for (const char* suffix : {"giftID", "id", "message", "anonym", "order", "tries"}) {
                settings_.deleteSettingSecured(key(suffix));
            }
        });
    }

private:
    std::string key(std::string_view suffix) const { return fmt::format("gift{}{}", number_, suffix); }
    std::string text(std::string_view suffix) const { return settings_.getSettingSecured(key(suffix)).value_or(""); }
    std::int64_t number(std::string_view suffix) const { return parseInt64(text(suffix)).value_or(0); }

    Settings& settings_;
    int number_;
};

template <class Predicate>
std::optional<Slot> lowestSlot(Settings& settings, Predicate matches) {
    for (int number = 1; number <= slotCount; ++number) {
        if (const Slot slot(settings, number); std::invoke(matches, slot)) return slot;
    }
    return std::nullopt;
}

}  // namespace

std::string FriendsAPI::newGiftOrderKey() {
    return fmt::format("{}-{}-{}", services_.player.userID, services_.platform.clock.unixSeconds(),
                       services_.random.between(100'000, 999'999));
}

std::string FriendsAPI::savePaidGiftToSecuredSettings(GiftOrder gift) {
    if (services_.player.userID == 0 || gift.id == 0 || gift.giftID == 0) return {};
    if (gift.order.empty()) gift.order = newGiftOrderKey();
    if (const auto slot = lowestSlot(services_.settings, std::not_fn(&Slot::isOccupied))) slot->store(gift);
    return gift.order;
}

void FriendsAPI::sendPaidGift(GiftOrder gift) {
    gift.order = savePaidGiftToSecuredSettings(gift);
    sendGift(gift);
}

std::optional<std::string> FriendsAPI::retryPaidGift(GiftOrder gift) {
    const auto slot = lowestSlot(services_.settings, [&](const Slot& candidate) {
        const GiftOrder waiting = candidate.gift();
        return waiting.id == gift.id && waiting.giftID == gift.giftID;
    });
    if (!slot) return std::nullopt;
    gift.order = slot->gift().order;
    slot->store(gift);
    sendGift(gift);
    return gift.order;
}

void FriendsAPI::checkAndSendPaidGift() {
    if (services_.player.userID == 0) return;
    const auto slot = lowestSlot(services_.settings, &Slot::isOccupied);
    if (!slot) return;
    if (slot->tries() >= maxGiftSendAttempts) return slot->clear();
    slot->setTries(slot->tries() + 1);
    sendGift(slot->gift());
}

void FriendsAPI::deletePaidGiftFromSecuredSettings(std::int64_t giftID, std::string_view order) {
    const auto slot = lowestSlot(services_.settings, [&](const Slot& candidate) {
        return order.empty() ? candidate.gift().giftID == giftID : candidate.gift().order == order;
    });
    if (slot) slot->clear();
}

}  // namespace brambek
