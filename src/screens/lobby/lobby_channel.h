/// The relay channel on which hosts announce their tables, and the bus events into which its messages are turned.
#pragma once

#include <string_view>

#include "base/lifetime.h"
#include "protocol/envelope.h"

namespace brambek {
struct Services;
}

namespace brambek::lobby {

/// A host has told how many players sit at their table.
struct UpdateTable {
    static constexpr std::string_view name = "updateTable";
    protocol::TableID tableID;
    int qnt = 0;
};

/// Somebody has entered the lobby, and asks the hosts for those numbers.
struct RequestTableInfo {
    static constexpr std::string_view name = "requestTableInfo";
};

/// Open and private tables have a channel each. The list follows the one of its tab, but a host needs the one of their
/// table: so while a waiting room is open, neither the list nor a window can move or close the connection.
class LobbyChannel : public Owner {
public:
    explicit LobbyChannel(Services& services);

    /// For the list: connects anew after `delay`, in the place of an earlier such call, and asks the hosts to report.
    void browse(bool isPrivate, double delay);
    /// For a host.
    void announceOn(bool isPrivate);

    /// A waiting room is open, and the list is told nothing.
    bool searchingPlayers = false;

private:
    bool subscribe(bool isPrivate);
    void generalLobbyListener(const protocol::Envelope& message);

    Services& services_;
    Scope browsing_;
};

}  // namespace brambek::lobby
