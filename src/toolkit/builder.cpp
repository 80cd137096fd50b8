/*
 * Turns descriptions into nodes: an adder creates its node in the target group, sets it up from
 * the description and returns a reference for further changes. Texts go through the game's
 * translation, sheets through its loader and the click through its sounds. The builder holds just
 * references to the game and the group, so it is cheap to copy but must not outlive them.
 */
#include "toolkit/builder.h"

#include "engine/sprite.h"
#include "shell/sounds.h"
#include "shell/translation.h"
#include "toolkit/button.h"
#include "toolkit/checkbox.h"
#include "toolkit/gold_text.h"
#include "toolkit/nine_slice.h"
#include "toolkit/rich_text.h"
#include "toolkit/sheet_loader.h"
#include "toolkit/text_entry.h"

namespace brambek {
namespace {

/// In screens: enough to cover the whole of one from a group that stands in its corner.
constexpr float blockerSpan = 3;

// Positions a node once it is in its group, and returns it with its own type so that an adder can
// end in one line.
template <class T>
T& placed(T& node, Vec2 at) {
    node.moveTo(at);
    return node;
}

}  // namespace

const std::string& Builder::translate(std::string_view key) const {
    return game.translation[key];
}

std::string_view Builder::textOrKey(std::string_view text, std::string_view key) const {
    // With both empty the lookup is skipped, as it would report a missing text. The result views
    // either the caller's text or the translation's, so it must not be kept beyond them.
    return text.empty() && !key.empty() ? translate(key) : text;
}

void Builder::playClick() const {
    game.sounds.play(game.sounds.button);
}

View& Builder::addView(Vec2 at) const {
    return placed(target_.add<View>(game), at);
}

Clip& Builder::addClip(Vec2 at, Vec2 size) const {
    return placed(target_.add<Clip>(game, size), at);
}

ScrollPane& Builder::addScrollPane(const ScrollSpec& spec) const {
    return placed(target_.add<ScrollPane>(game, spec), spec.at);
}

Picture& Builder::addPicture(const PictureSpec& spec) const {
    Picture& picture = target_.newImage(spec.image, spec.at, spec.size, spec.folder);
    picture.setScale(spec.scale);
    picture.setAnchor(spec.anchor);
    picture.alpha = spec.alpha;
    picture.rotation = spec.rotation;
    picture.fill = spec.tint;
    picture.blendMode = spec.blend;
    picture.effect = spec.effect;
    return picture;
}

NineSlice& Builder::addFrame(const FrameSpec& spec) const {
    return generate9Sliced(*this, spec);
}

Picture& Builder::addSheetFrame(std::string_view sheet, std::string_view frame, Vec2 at) const {
    // A frame's index holds for its own sheet, so the picture and the lookup must share the same
    // `frames`.
    const auto frames = game.sheetLoader.sheet(sheet);
    return target_.newImage(frames, game.sheetLoader.getFrameIndex(*frames, frame), at);
}

Sprite& Builder::addSprite(std::string_view sheet, Vec2 at) const {
    return placed(target_.add<Sprite>(game.sheetLoader.sheet(sheet), SheetLoader::animation(sheet)), at);
}

Sprite& Builder::addLoader(Vec2 at) const {
    Sprite& loader = addSprite("loader", at);
    // `addSprite` leaves the animation at rest, so it is started here.
    loader.play();
    return loader;
}

Label& Builder::addLabel(const LabelSpec& spec) const {
    const TextStyle style{std::string(spec.font), spec.size, spec.wrapWidth, spec.align};
    Label& label = target_.add<Label>(game.translation, textOrKey(spec.text, spec.key), style);
    label.key = spec.key;
    label.fill = spec.color;
    label.shadow = spec.shadow;
    label.setAnchor(spec.anchor);
    label.setMaxWidth(spec.maxWidth);
    return placed(label, spec.at);
}

Label& Builder::addTitle(std::string_view key, Vec2 at, float maxWidth, float size) const {
    return addLabel({.key = key, .at = at, .size = size, .font = PTSERIF, .color = ink::gold, .maxWidth = maxWidth});
}

RichText& Builder::addRichText(const RichTextSpec& spec) const {
    return placed(target_.add<RichText>(game, spec), spec.at);
}

GoldText& Builder::addGoldText(const GoldTextSpec& spec) const {
    return makeGoldText(*this, spec);
}

Button& Builder::addButton(const ButtonSpec& spec, Callback action) const {
    // The button builds its own face from the description, which leaves just the position to set
    // here.
    return placed(target_.add<Button>(game, spec, std::move(action)), spec.at);
}

Checkbox& Builder::addCheckbox(const CheckboxSpec& spec, std::function<void(bool)> onChange) const {
    return placed(target_.add<Checkbox>(game, spec, std::move(onChange)), spec.at);
}

TextEntry& Builder::addTextEntry(const TextEntrySpec& spec) const {
    return placed(target_.add<TextEntry>(game, spec), spec.at);
}

Shape& Builder::addTapArea(Vec2 at, Vec2 size, Callback action) const {
    Shape& area = target_.newRect(at, size, Color::clear());
    onRelease(area, std::move(action));
    return area;
}

Shape& Builder::addBlocker(float darkness) const {
    // A screen of 1000 by 600 gives a box of 3000 by 1800.
    Shape& blocker = target_.newRect({}, game.stage.size() * blockerSpan, Color::grey(0, darkness));
    // Darkness affects just the colour; it is this call that stops touches, even when the box is
    // invisible.
    blocker.blockTouches();
    return blocker;
}

}  // namespace brambek
