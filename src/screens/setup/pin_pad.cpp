/*
 * Collects up to four digits in `typed_` and works in two modes: with `reqPass_` the digits must
 * match it, and without it they become a new PIN. Every key ends in `press`, which edits the text
 * or hands over to `confirm`, and then redraws the display. A confirmed PIN goes to `onPin_`,
 * while `giveUp` closes the pad without calling it.
 */
#include "screens/setup/pin_pad.h"

#include <array>

#include "base/strings.h"
#include "shell/event_dispatcher.h"
#include "toolkit/dialog.h"

namespace brambek::setup {
namespace {

constexpr std::size_t pinLength = 4;
/// The digits of this font stand above the middle of their line.
constexpr Vec2 digitDrop{0, 4};
// Text is placed lower than its surroundings to make up for the font: the digits go to y -150.5,
// and the display picture behind them to -154.5.
constexpr Vec2 displayLine = Vec2{0, -154.5} + digitDrop;
constexpr Vec2 firstKey{-76, -79};
constexpr float keyPitch = 76.5f;
constexpr int keysInRow = 3;
constexpr int keyTime = 125;

struct KeyFace {
    /// Of its frames in the sheet "dial".
    std::string_view stem;
    // Empty for the two keys that type nothing. They get no label, and `press` knows them by their
    // `stem`.
    std::string_view digit;
};

// clang-format off
constexpr std::array<KeyFace, 12> keyFaces{{
    {"tr-", "1"}, {"c-", "2"}, {"tl-", "3"},
    {"c-", "4"},  {"c-", "5"}, {"c-", "6"},
    {"c-", "7"},  {"c-", "8"}, {"c-", "9"},
    {"back-"},    {"c-", "0"}, {"ok-"},
}};
// clang-format on

/// It sinks while it is held, and acts wherever the finger then lifts.
class Key : public View {
public:
    Key(Game& game, const KeyFace& face, Callback action)
        : View(game),
          atRest_(addSheetFrame("dial", std::string(face.stem) + "def")),
          pressed_(addSheetFrame("dial", std::string(face.stem) + "pressed")) {
        pressed_.isVisible = false;
        if (!face.digit.empty()) {
            addLabel(
                {.text = face.digit, .at = digitDrop, .size = 57, .font = BEBASBOLD, .color = Color::hex(0xE7E5E6)});
        }
        onTouch([this, action = std::move(action)](const Touch& touch) {
            if (touch.phase == TouchPhase::began) {
                // Taking the focus keeps the rest of the touch with this key after the finger has
                // slid off it.
                stage().touches.setFocus(*this);
                setHeld(true);
            } else if (touch.isOver() && pressed_.isVisible) {
                // The visible pressed picture doubles as the flag for being held, so the end of a
                // touch that did not begin here is ignored.
                setHeld(false);
                // A touch that is over in any phase but `ended` lets the key rise without acting.
                if (touch.phase == TouchPhase::ended) action();
            }
            return true;
        });
    }

private:
    void setHeld(bool held) {
        atRest_.isVisible = !held;
        pressed_.isVisible = held;
        animate({.time = keyTime, .scale = held ? 0.9f : 1, .easing = Easing::outQuart});
    }

    Picture& atRest_;
    Picture& pressed_;
};

class PinPad : public Dialog {
public:
    PinPad(Game& game, std::optional<std::string> reqPass, std::function<void(const std::string&)> onPin)
        : Dialog(game), reqPass_(std::move(reqPass)), onPin_(std::move(onPin)) {
        addPicture({.image = "images/netplay/pass-window.png"});
        addPicture({.image = "images/netplay/pass-display", .at = displayLine - digitDrop});
        display_ = &addLabel({.at = displayLine, .size = 57, .font = BEBASBOLD, .color = Color::hex(0xFDAB01)});
        for (int place = 0; const KeyFace& face : keyFaces) {
            // `face` refers to an element of a constant array that outlives the pad, so the
            // callback may keep the reference after the loop.
            Key& key = add<Key>(game, face, [this, &face] { press(face); });
            // Integer division gives the row and the remainder the column. Place 7, the digit 8,
            // is in column 1 of row 2 and lands at {0.5, 74}.
            key.moveTo(firstKey + Vec2{place % keysInRow, place / keysInRow} * keyPitch);
            ++place;
        }
        addCloseButton({.image = "images/netplay/close-btn", .at = {151, -221}, .silent = true}, [this] { giveUp(); });
    }

private:
    void press(const KeyFace& key) {
        // Any key takes the complaint away, because it occupies the same line as the digits.
        safeRemove(complaint_);
        if (key.stem == "ok-") {
            confirm();
        } else if (key.stem == "back-") {
            // `pop_back` on an empty string is undefined, so the test is needed. One char is one
            // digit here.
            if (!typed_.empty()) typed_.pop_back();
        } else if (typed_.size() < pinLength) {
            // A fifth digit is dropped without a sign.
            typed_ += key.digit;
        }
        // Shows "123" as "1 2 3". This line also runs after `confirm`: a refusal has emptied
        // `typed_` by then, so no digits are left under the complaint.
        display_->setText(join(utf8Characters(typed_), " "));
    }

    void confirm() {
        // With "1234" required, "12" is refused and the pad stays open for another try.
        if (reqPass_ && typed_ != *reqPass_) return refuse();
        if (!reqPass_ && typed_.empty()) return giveUp();
        close();
        onPin_(typed_);
    }

    void refuse() {
        typed_.clear();
        complaint_ = addLabel({.key = "wrong_password",
                               .at = displayLine,
                               .size = 35,
                               .font = BEBASBOLD,
                               .color = Color::hex(0xF34522),
                               .maxWidth = 200});
    }

    // Digits that were never confirmed are no PIN: nobody must believe that an open table is private.
    void giveUp() {
        // A second press while the pad is closing must not send the event again.
        if (isClosing()) return;
        close();
        if (!reqPass_ || typed_.empty()) game.eventDispatcher.dispatch(RemoveCheckboxFromPrivateGame{});
    }

    std::optional<std::string> reqPass_;
    std::function<void(const std::string&)> onPin_;
    std::string typed_;
    Label* display_ = nullptr;
    Handle<Label> complaint_;
};

}  // namespace

void passPanel(Game& game, const Owner& owner, std::function<void(const std::string&)> onPin) {
    openDialog<PinPad>(game, std::nullopt, ownedBy(owner, std::move(onPin)));
}

// The typed text is not passed on, since a confirmed one equals `reqPass`.
void passPanel(Game& game, const Owner& owner, std::string reqPass, Callback listener) {
    openDialog<PinPad>(game, std::move(reqPass), ownedBy(owner, [listener = std::move(listener)](const std::string&) {
                           if (listener) listener();
                       }));
}

}  // namespace brambek::setup
