/// Colours to and from text and hue, saturation and value.
#pragma once

#include <string>
#include <string_view>

#include "base/geometry.h"

namespace brambek {

/// Each part runs from 0 to 1.
struct Hsv {
    float hue = 0;
    float saturation = 0;
    float value = 0;
};

/// Six hexadecimal digits, with or without a leading "#". Anything else gives white.
Color hexToColor(std::string_view hex);
/// Six lower-case digits, without "#".
std::string rgbToHex(Color color);

Color hsvToRgb(Hsv hsv);
Hsv rgbToHsv(Color color);

}  // namespace brambek
