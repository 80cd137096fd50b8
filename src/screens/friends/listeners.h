/// What the friends windows do on behalf of every other screen.
#pragma once

namespace brambek {
class Owner;
struct Game;
}  // namespace brambek

namespace brambek::friends {

/// Opens the profile of a tapped avatar, tells of a received gift, and delivers one whose purchase outlasted a run.
void addListeners(Game& game, const Owner& owner);

}  // namespace brambek::friends
