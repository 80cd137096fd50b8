/*
 * Shows a scrolling grid of flags and stores the one that the player picks. A single tick serves
 * the whole grid: it is placed at the stored country when the window is built, fades out when a
 * flag is pressed, and fades in again beside the chosen one.
 */
#include "screens/account/country_picker.h"

#include <algorithm>

#include "services/profile_api.h"
#include "shell/dictionary.h"
#include "shell/event_dispatcher.h"
#include "shell/settings.h"
#include "shell/translation.h"
#include "toolkit/dialog.h"

namespace brambek::account {
namespace {

constexpr Vec2 listSize{590, 348};
constexpr std::size_t flagsToALine = 5;
constexpr float flagPitch = 110;
constexpr Vec2 firstFlagAt{75, 58};
constexpr Vec2 tickOffset{30, -30};
constexpr float tickBelowTop = 150;
constexpr int tickFadeTime = 150;
constexpr Vec2 closeCorner{280, -212};

class CountryPicker : public Dialog {
public:
    explicit CountryPicker(Game& game) : Dialog(game, {.darkness = 0.5f, .shieldsFadeIn = true}) {
        addPicture({.image = "images/netplay/profile/medium-window.png"});
        addTitle("choose_country", {0, -180}, 400, 30);
        addPicture({.image = "images/login/divider", .at = {0, -148}});
        addFlags(addScrollPane({.at = {0, 34}, .size = listSize, .endPadding = 24}));

        addPicture({.image = "images/close-button", .at = closeCorner});
        addTapArea(closeCorner, {90, 90}, [this] { close(); });
        onBack([this] { close(); });
    }

private:
    void addFlags(ScrollPane& list) {
        std::vector<Country> countries = game.dictionary.countries();
        // Every language but Russian sorts by the English names, and equal names keep the
        // dictionary's order.
        std::ranges::stable_sort(countries, {}, game.translation.lang == "ru" ? &Country::name_ru : &Country::name_en);
        const std::string stored = game.settings.getText("selected_country");

        // The tick starts transparent at the first flag, so if no country matches the stored code,
        // none is ticked and the list stays at its top.
        tick_ = &list.items.addPicture({.image = "images/galko", .at = firstFlagAt, .alpha = 0});
        for (std::size_t index = 0; index < countries.size(); ++index) {
            const Vec2 at = firstFlagAt + Vec2(index % flagsToALine, index / flagsToALine) * flagPitch;
            addFlag(list.items, countries[index].upper, at);
            if (countries[index].upper != stored) continue;
            tick_->moveTo(at + tickOffset);
            tick_->alpha = 1;
        }
        // The tick was added before the flags, so it has to be raised above them.
        tick_->toFront();
        // A tick at y = 468 asks for a scroll of 150 - 468 = -318. The value goes no lower than
        // the list's end position and never above 0.
        list.scrollToPosition({0, std::min(std::max(tickBelowTop - tick_->y, list.endPosition().y), 0.0f)});
    }

    void addFlag(View& list, const std::string& code, Vec2 at) {
        Button& flag = list.addButton({.image = flagImage(code), .at = at, .size = Vec2{64, 64}, .silent = true},
                                      [this, code, at] { choose(code, at); });
        // The hook refuses nothing; it serves to start the fading of the tick before the choice
        // moves it.
        flag.mayPress = [this] {
            tick_->animate({.time = tickFadeTime, .alpha = 0});
            return true;
        };
    }

    void choose(const std::string& code, Vec2 at) {
        // The setting must be stored first, because neither the profile update nor the event is
        // handed the new code.
        game.settings.setSetting("selected_country", code);
        updatePlayerCountry(game);
        game.eventDispatcher.dispatch(UpdateFlag{});
        tick_->moveTo(at + tickOffset);
        tick_->animate({.time = tickFadeTime, .alpha = 1});
    }

    Picture* tick_ = nullptr;
};

}  // namespace

void showCountryPicker(Game& game) {
    openDialog<CountryPicker>(game);
}

}  // namespace brambek::account
