#pragma once
/// The computer's decisions before the first lead: the trump, and both sides of the last-trump exchange.

#include "rules/card_set.h"

namespace brambek::ai {

/// The longest plain suit; then the one with the higher values; then the lower suit.
rules::Suit chooseSuite(rules::CardSet hand);

/// A single trump is offered only when it is of the trump suit.
bool wantGiveLastTrump(rules::CardSet hand, rules::Suit trump);

/// The card to give for the partner's last trump: the richest plain one. The hand must not be empty.
rules::Card pickReturnCard(rules::CardSet hand, rules::Suit trump);

}  // namespace brambek::ai
