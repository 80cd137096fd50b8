#include "app/intro.h"

#include "engine/picture.h"
#include "engine/shape.h"
#include "engine/stage.h"

namespace brambek {
namespace {

constexpr Vec2 logoOffset{13, -30};
constexpr Vec2 logoSize{568, 320};
constexpr int fadeTime = 1200;
constexpr int fadeOutAt = 4000;

}  // namespace

void show_logo(Stage& stage, Callback onDone) {
    Group& intro = stage.root().newGroup(stage.center());
    Shape& curtain = intro.newRect({}, stage.size(), Color::grey(0));
    Picture& logo = intro.newImage("images/tarnwick.png", logoOffset, logoSize);
    curtain.alpha = logo.alpha = 0;

    logo.animate({.time = fadeTime, .alpha = 1});
    logo.animate({.time = fadeTime, .delay = fadeOutAt, .alpha = 0});
    curtain.animate({.time = introTime, .alpha = 1, .onComplete = [&intro, onDone] {
                         intro.remove();
                         onDone();
                     }});
}

}  // namespace brambek
