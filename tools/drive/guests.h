#pragma once
/// Company for one person: real games that wait in the lobby, join open tables and play, all by touch.

namespace brambek::drive {

class Client;
class World;

class Guests {
public:
    /// The games from number `first` on become guests.
    explicit Guests(World& world, int first = 1);

    /// Lets each guest do one thing, with a human's pause after it. The matches go on meanwhile.
    void step();

private:
    void attend(Client& guest);

    World& world_;
    int first_;
};

}  // namespace brambek::drive
