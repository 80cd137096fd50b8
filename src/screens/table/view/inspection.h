#pragma once
/// What a scripted run may ask of any table scene.

#include <optional>
#include <string>
#include <vector>

#include "rules/card_table.h"
#include "rules/table_state.h"
#include "screens/table/view/vocabulary.h"

namespace brambek {
class Json;
}

namespace brambek::table {

class TableView;

/// In screen seats.
struct TableReport {
    struct Online {
        std::string gameStatus;
        int turnID = 0;
        int globalSeat = 0;
    };

    std::vector<rules::CardRow> cards;
    rules::TableState state;
    std::optional<Online> online = {};
};

/// With the column names of the card table.
Json toJson(const rules::CardRow& row);
/// `{"cards": […], "state": {…}}`
Json toJson(const TableReport& report);

/// A table scene derives from it as well as from `Screen`. It offers no way to act: that takes a touch. Open questions
/// and picks are found through the view.
class InspectableTable {
public:
    virtual TableReport report() const = 0;
    /// The cards that would be played if one of them were dropped on the table now; none while it is nobody's move
    /// at this device. Asked on every frame.
    virtual CardSet playableCards() const = 0;
    virtual const TableView& tableView() const = 0;

protected:
    ~InspectableTable() = default;
};

}  // namespace brambek::table
