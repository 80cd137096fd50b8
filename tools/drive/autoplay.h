#pragma once
/// A player who makes any legal choice, at any table, with a finger.

namespace brambek::drive {

class Client;
class World;

/// Long enough for cards to settle, and for a script to see what was asked.
inline constexpr int briskThinking = 30;

/// While it is on, it acts between frames whenever a table of that game waits for a person.
void setAutoplay(World& world, Client& client, bool on, int thinkingFrames = briskThinking);

}  // namespace brambek::drive
