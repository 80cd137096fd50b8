/// The adders with which a screen describes itself.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/group.h"
#include "engine/picture.h"
#include "engine/shape.h"
#include "engine/stage.h"
#include "toolkit/game.h"
#include "toolkit/label.h"
#include "toolkit/specs.h"

namespace brambek {

class Button;
class Checkbox;
class Clip;
class GoldText;
class NineSlice;
class RichText;
class ScrollPane;
class Sprite;
class TextEntry;
class View;

/// Every `View`, `Dialog` and `Screen` is a builder of itself, and `into` gives one for any other group. Each adder
/// puts its node on top of the earlier ones. A helper that draws for several screens takes a `const Builder&`.
class Builder {
public:
    Builder(Game& game, Group& target) : game(game), target_(target) {}

    Game& game;

    Group& target() const { return target_; }
    Builder into(Group& group) const { return {game, group}; }
    const std::string& translate(std::string_view key) const;
    /// `text` when there is one, else the text of `key`, else nothing.
    std::string_view textOrKey(std::string_view text, std::string_view key) const;
    void playClick() const;

    View& addView(Vec2 at = {}) const;
    Clip& addClip(Vec2 at, Vec2 size) const;
    ScrollPane& addScrollPane(const ScrollSpec& spec) const;

    Picture& addPicture(const PictureSpec& spec) const;
    NineSlice& addFrame(const FrameSpec& spec) const;
    /// A named frame of a sheet that the `SheetLoader` knows: `addSheetFrame("masti", "trump-clubs-def", at)`.
    Picture& addSheetFrame(std::string_view sheet, std::string_view frame, Vec2 at = {}) const;
    /// The animation of such a sheet, not yet playing.
    Sprite& addSprite(std::string_view sheet, Vec2 at = {}) const;
    /// The turning sign of waiting.
    Sprite& addLoader(Vec2 at = {}) const;

    Label& addLabel(const LabelSpec& spec) const;
    /// A label in gold serif type.
    Label& addTitle(std::string_view key, Vec2 at, float maxWidth, float size = 34) const;
    RichText& addRichText(const RichTextSpec& spec) const;
    GoldText& addGoldText(const GoldTextSpec& spec) const;

    /// `action` runs when the press animation has.
    Button& addButton(const ButtonSpec& spec, Callback action) const;
    Checkbox& addCheckbox(const CheckboxSpec& spec, std::function<void(bool)> onChange) const;
    TextEntry& addTextEntry(const TextEntrySpec& spec) const;
    /// An invisible box that acts as soon as a touch ends on it, without sound or animation.
    Shape& addTapArea(Vec2 at, Vec2 size, Callback action) const;
    /// Covers the screen, wherever on it the group stands, and swallows every touch. At 0 it is invisible.
    Shape& addBlocker(float darkness = 0) const;

private:
    Group& target_;
};

}  // namespace brambek
