#pragma once
/// The one thing that the tests need of a window manager, which Xvfb does not have.

namespace brambek {

void pressCloseButton(unsigned long window);

}  // namespace brambek
