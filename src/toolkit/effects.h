/// Decorations that run by themselves until what they adorn is removed. Times are milliseconds.
#pragma once

#include <string_view>

#include "engine/container.h"
#include "engine/picture.h"

namespace brambek {

class Random;

struct Shining {
    int delay = 2500;
    int time = 500;
    Color color = Color::hex(0xE0D862);
};

/// A tinted copy sweeps over `image` again and again. It is laid on top of the image's group where the image now
/// stands; removing it, or the image, ends the shine.
Picture& shining(Picture& image, const Shining& params = {});

struct Flicker {
    float baseScale = 0.75f;
    float smallScale = 0.4f;
    int startDelay = 0;
};

/// A flare swells and dims at an uneven pace.
void flicker(Random& random, Node& flare, const Flicker& params = {});

/// Glints come and go in `parent` over the middle of `baseObject`, which is one of its children.
void playGlare(Random& random, Group& parent, const Node& baseObject);

/// The object's height sinks and rises slightly.
void startBreath(Node& object, int delay = 0);

struct Pulse {
    float scale = 1.1f;
    int time = 500;
    int delay = 3000;
};

void pulsateObject(Node& object, const Pulse& params = {});

/// Puts a snapshot of `group` in its place, so that one effect can act on the whole of it.
Snapshot& groupToSnapshot(Group& group, float padding = 0);

struct Parallax {
    /// The picture and its depth map.
    std::string_view paint1;
    std::string_view paint2;
    float amount = 0.02f;
    float speed = 0.5f;
    float dirX = 1;
    float edge = 0.002f;
};

/// Makes the picture sway in depth. Does nothing unless both files are named.
void addParallaxEffect(Picture& object, const Parallax& params);

}  // namespace brambek
