/// The colours, shadows, anchors and times that all screens share.
#pragma once

#include "base/geometry.h"
#include "engine/text.h"
#include "shell/fonts.h"

namespace brambek {

/// Text colours. Every face of the art is dark, except parchment.
namespace ink {
inline constexpr Color cream = Color::hex(0xF1E5D1);    ///< Running text.
inline constexpr Color caption = Color::hex(0xFFF1C9);  ///< On buttons.
inline constexpr Color gold = Color::hex(0xF0C25C);     ///< Titles and amounts.
inline constexpr Color muted = Color::hex(0xB3A88F);    ///< Hints and placeholders.
inline constexpr Color green = Color::hex(0x9BE06A);
inline constexpr Color red = Color::hex(0xFF7A66);
inline constexpr Color blue = Color::hex(0x8FD0FF);
inline constexpr Color onParchment = Color::hex(0x4A2410);
}  // namespace ink

inline constexpr Text::Shadow dropShadow{{1, 2}, Color::hex(0x0D0503, 0.7f)};
inline constexpr std::nullopt_t noShadow = std::nullopt;

/// The point of a thing that stands at its position.
namespace anchor {
inline constexpr Vec2 center{0.5f, 0.5f};
inline constexpr Vec2 left{0, 0.5f};
inline constexpr Vec2 right{1, 0.5f};
inline constexpr Vec2 top{0.5f, 0};
inline constexpr Vec2 bottom{0.5f, 1};
inline constexpr Vec2 topLeft{0, 0};
inline constexpr Vec2 topRight{1, 0};
}  // namespace anchor

/// How long a dialog takes to fade in or out, in milliseconds.
inline constexpr int transitionSpeed = 200;

}  // namespace brambek
