#pragma once
/// A player who makes any legal choice, at any table, with a finger.

namespace brambek::drive {

class Client;
class World;

/// While it is on, it acts between frames whenever a table of that game waits for a person.
void setAutoplay(World& world, Client& client, bool on);

}  // namespace brambek::drive
