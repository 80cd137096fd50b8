/// One waiting table in the list: its host, its bet, its rules and how many sit at it.
#pragma once

#include <optional>

#include "protocol/table_options.h"
#include "toolkit/button.h"

namespace brambek::lobby {

/// It is dim, and ignores taps, while the table is full or its host has not told the count.
class TableBlock : public Button {
public:
    TableBlock(Game& game, const protocol::TableRecord& table, std::optional<int> players, Callback onJoin);

    bool isActive() const { return isActive_; }

    const protocol::TableID id;
    const bool isPremium;

private:
    /// Returns where the line ends.
    float addHost(const protocol::TableRecord& table);
    void addBet(std::int64_t bet, float hostEnd);
    void addRules(const protocol::TableOptions& options);
    void setCount(std::optional<int> players);

    Label* count_ = nullptr;
    bool isActive_ = false;
};

}  // namespace brambek::lobby
