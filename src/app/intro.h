#pragma once
/// The maker's logo on black, with which every run begins.

#include "base/lifetime.h"

namespace brambek {

class Stage;

inline constexpr int introTime = 6200;

/// Calls `onDone` when the logo has come and gone.
void show_logo(Stage& stage, Callback onDone);

}  // namespace brambek
