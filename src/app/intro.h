#pragma once
/// The maker's logo on black, with which every run begins.

#include <string_view>

#include "base/lifetime.h"

namespace brambek {

class Files;
class Stage;

inline constexpr int introTime = 6200;

/// Calls `onDone` when the logo has come and gone. What the stage has to ready ahead is readied meanwhile.
void show_logo(Stage& stage, Callback onDone);

/// The ways of drawing that the game's screens use, and the pictures of the menu, which the intro readies.
inline constexpr std::string_view waysFile = "content/drawing/ways.txt";
inline constexpr std::string_view menuPicturesFile = "content/drawing/menu-pictures.txt";
/// Gives the stage those to ready ahead.
void readyScreensAhead(Stage& stage, const Files& files);

}  // namespace brambek
