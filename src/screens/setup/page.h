/// What the dialogs that fill the whole screen have in common. The origin is the centre of the screen.
#pragma once

#include "toolkit/builder.h"

namespace brambek::setup {

void addPageBackground(const Builder& page, std::string_view image);

/// A strip along the top, with the title between the four suits.
void addPageHeader(const Builder& page, std::string_view title);

/// The round button in the top left corner.
ButtonSpec pageBackButton(const Stage& stage);

}  // namespace brambek::setup
