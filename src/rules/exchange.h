#pragma once
/// The last-trump exchange: before the first lead, a seat with a single trump may swap it with its partner.

#include "rules/card_table.h"
#include "rules/options.h"
#include "rules/table_state.h"

namespace brambek::rules {

struct LastTrump {
    Seat holder;
    Card card;

    bool operator==(const LastTrump&) const = default;
};

/// The teams in the order in which they are asked: offline the opponents first, elsewhere the host's team.
std::array<Team, 2> exchangeOrder(const Options& options);

/// The single trump that `team` may exchange in this deal, if it has one and the deal allows an exchange at all.
std::optional<LastTrump> findLastTrump(const TableState& state, const Deal& deal, const Options& options, Team team);

/// The next single trump to ask about: from the start, or once the team `after` has had its say.
std::optional<LastTrump> nextLastTrump(const TableState& state, const Deal& deal, const Options& options,
                                       std::optional<Team> after = {});

/// Swaps the trump for the partner's card `returned`. True when that leaves the holder without trumps.
bool exchangeLastTrump(const TableState& state, CardTable& cards, LastTrump lastTrump, Card returned);

}  // namespace brambek::rules
