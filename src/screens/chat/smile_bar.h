/// The strip of smiles that the table's chat and the friends' chat share.
#pragma once

#include "toolkit/view.h"

namespace brambek::chat {

Picture& addSmile(const Builder& into, int smile, Vec2 at);

/// The smiles in the order of their use. A tap hands the smile's text to `send`, and counts it.
ScrollPane& addSmileBar(const Builder& into, Vec2 at, float width, std::function<void(const std::string&)> send);

}  // namespace brambek::chat
