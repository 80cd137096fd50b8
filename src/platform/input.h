/// What the user does to the window, free of the library that reports it.
#pragma once

#include <string>

namespace brambek {

struct InputEvent {
    enum class Kind {
        pointerDown,
        pointerMove,  ///< Only while the pointer is down.
        pointerUp,
        pointerCancel,
        wheel,
        text,  ///< Typed or pasted.
        backspace,
        enter,
        back,
        suspend,
        resume,
        lowMemory,
        quit,
    };

    Kind kind;
    /// The pointer, in pixels of the drawing surface from its top left corner.
    float x = 0;
    float y = 0;
    /// Notches of the wheel; positive is to the right, and away from the user.
    float wheelX = 0;
    float wheelY = 0;
    /// UTF-8.
    std::string text{};
};

}  // namespace brambek
