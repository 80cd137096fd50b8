/*
 * Shows the player's name and lets it be typed over in place. An unseen text field receives the
 * keys, while the gold text and a blinking caret show the result. The caret also serves as the
 * state: while it exists typing is under way, and finishEditing does its work only then.
 */
#include "screens/account/nickname.h"

#include "base/strings.h"
#include "engine/text_field.h"
#include "services/account_switch.h"
#include "services/profile_api.h"
#include "shell/event_dispatcher.h"
#include "shell/levels.h"
#include "shell/settings.h"
#include "toolkit/color_picker.h"
#include "toolkit/gold_text.h"

namespace brambek::account {
namespace {

constexpr Vec2 caretSize{2, 32};
constexpr float caretGap = 3;
constexpr int caretBlinkTime = 530;

}  // namespace

Nickname::Nickname(Game& game)
    : View(game),
      shown_(addGoldText({.text = game.settings.getText("username"),
                          .hexColor = getUserNickColor(game.player.premiumType, game.player.userColor),
                          .anchorX = 0,
                          .maxWidth = maxWidth,
                          .premiumType = game.player.premiumType})),
      field_(add<TextField>()) {
    field_.edited.connect(*this, [this](EditPhase phase) { onEdit(phase); });
    game.eventDispatcher.on<ChangeNickColor>(*this, [this](const auto& change) { shown_.setNewColor(change.value); });
    // Leaving the window takes the keyboard away too, but leaves no frame in which the field could say so.
    onFinalize([this] { finishEditing(); });
}

void Nickname::edit() {
    if (field_.hasFocus()) return;
    safeRemove(caret_);
    caret_ = newRect({}, caretSize, ink::cream);
    caret_->every(caretBlinkTime, [this] { caret_->isVisible = !caret_->isVisible; });
    // The field starts empty, so the new name is typed from scratch and not appended to the old
    // one.
    field_.setText("");
    field_.focus();
}

void Nickname::onEdit(EditPhase phase) {
    if (phase == EditPhase::submitted || phase == EditPhase::ended) return finishEditing();
    // The length is counted in characters, not bytes. The 31st character is not taken into typed_,
    // and the next line puts the last accepted text back into the field.
    if (utf8Length(field_.text()) <= maxLength) typed_ = field_.text();
    field_.setText(typed_);
    show(typed_);
}

void Nickname::show(const std::string& name) {
    shown_.setNewText(name);
    // The text may be squeezed to fit, so its scale counts: a size of 300 at xScale 0.9 puts the
    // caret at 273.
    if (caret_) caret_->x = shown_.size().x * shown_.xScale + caretGap;
}

void Nickname::finishEditing() {
    // Submitting, losing the keyboard and leaving the window can all lead here for the same
    // typing. The caret goes before the blur, so a further call that the blur brings about stores
    // nothing twice.
    if (!caret_) return;
    caret_->remove();
    field_.blur();
    storePlayerName(game, typed_);
    setCustomName(game, typed_);
    // The name is read back from the settings, so the view shows what is stored there and not the
    // raw typing.
    show(game.settings.getText("username"));
}

}  // namespace brambek::account
