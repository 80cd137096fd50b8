#pragma once
/// The words of the rules that every table uses without a prefix.

#include "rules/card_set.h"
#include "rules/deck.h"
#include "rules/seat.h"

namespace brambek {
class Stage;
struct Game;
}  // namespace brambek

namespace brambek::table {

using rules::allSeats;
using rules::Card;
using rules::CardList;
using rules::CardSet;
using rules::Deck;
using rules::PerSeat;
using rules::PerTeam;
using rules::Seat;
using rules::Suit;
using rules::Team;

}  // namespace brambek::table
