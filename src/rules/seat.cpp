/*
 * Picks a bot's seat; seat one is the user's, so team one yields three.
 */
#include "rules/seat.h"

#include "base/random.h"

namespace brambek::rules {

Seat randomBotFromTeam(Team team, Random& random) {
    if (team == Team::one) return Seat::three;
    return random.between(1, 2) == 1 ? Seat::two : Seat::four;
}

}  // namespace brambek::rules
