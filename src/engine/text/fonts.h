/// The faces, their fallbacks, and the shaping and wrapping of text. Needs no drawing context.
#pragma once

#include <memory>
#include <string_view>

#include "engine/text/text_layout.h"

namespace brambek {

class Files;
class Problems;

class Fonts {
public:
    Fonts(Files& files, Problems& problems);
    ~Fonts();

    /// Replaces `layout`, reusing its memory. An empty text has no width and the height of one line.
    void layOut(std::string_view text, const TextStyle& style, TextLayout& layout);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace brambek
