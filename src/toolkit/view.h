/// Groups that have the adders of a `Builder`.
#pragma once

#include "engine/container.h"
#include "engine/scroll_view.h"
#include "toolkit/builder.h"

namespace brambek {

/// The base of every piece of a screen: `parent.add<ScoreBoard>(game, …)`.
class View : public Group, public Builder {
public:
    explicit View(Game& game) : Group(game.stage), Builder(game, *this) {}
};

/// A view that shows only what lies within its box.
class Clip : public Container, public Builder {
public:
    Clip(Game& game, Vec2 size) : Container(game.stage, size), Builder(game, *this) {}
};

class ScrollPane : public ScrollView {
public:
    ScrollPane(Game& game, const ScrollSpec& spec)
        : ScrollView(game.stage, {spec.size, spec.axis, spec.friction, spec.extent, spec.endPadding}),
          items(content().add<View>(game)) {}

    /// What scrolls. Its origin is the pane's top left corner.
    View& items;
};

}  // namespace brambek
