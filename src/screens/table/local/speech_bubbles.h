#pragma once
/// The bubbles in which the computer players speak.

#include <string_view>

#include "screens/table/view/table_view.h"

namespace brambek::table {

/// Grows with its text, from the seat's avatar, and goes when it is touched.
View& addSpeechBubble(TableView& table, Seat speaker, std::string_view text);

/// The small cloud of a table without avatars. It takes no touches.
View& addSpeechCloud(TableView& table, Seat speaker, std::string_view text);

}  // namespace brambek::table
