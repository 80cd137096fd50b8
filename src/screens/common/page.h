/// What the scenes and windows that fill the whole screen have in common. The origin is the centre of the screen.
#pragma once

#include "toolkit/builder.h"

namespace brambek {

/// Stretched only where the screen is wider than the picture.
void addPageBackground(const Builder& page, std::string_view image);

/// A strip along the top, with the title between the four suits.
void addPageHeader(const Builder& page, std::string_view title, float line = -320);

/// The round button in the top left corner.
ButtonSpec pageBackButton(const Stage& stage);

}  // namespace brambek
