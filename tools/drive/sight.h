#pragma once
/// What can be seen on a game's screen, as a script names it.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/json.h"
#include "base/result.h"

namespace brambek {
class Node;
struct Game;
}  // namespace brambek

namespace brambek::drive {

/// A text or a picture of which something shows.
struct Sighting {
    Node* node;
    Rect bounds;
    /// The part of `bounds` that neither the screen's edge nor a container cuts away.
    Rect shown;
};

/// Back to front. Good until the next frame or input.
std::vector<Sighting> sightings(const Game& game);

/// The list `nodes` of the command `look`.
Json describeScreen(const Game& game);

struct Target {
    enum class Kind { key, text, image, card, at };

    Kind kind;
    std::string name{};
    Vec2 point{};

    /// Reads one from the front of `words`, and leaves the rest there.
    static Result<Target> take(std::span<const std::string>& words);
    /// A point of the frontmost match, in content units.
    std::optional<Vec2> find(const Game& game) const;
    std::string describe() const;
};

}  // namespace brambek::drive
