#pragma once
/// The scene "gamenetwork": four people play one match at a table that a server deals and times.

#include <memory>

#include "rules/options.h"
#include "screens/table/view/inspection.h"
#include "toolkit/screen.h"

namespace brambek {
struct OnlineTableParams;
}
namespace brambek::rewards {
struct GameData;
}
namespace brambek::rules {
struct MatchEnd;
}

namespace brambek::table {

class DebugPanel;
class MatchFlow;
class TableClient;
struct Manner;
struct TableStyle;

/// It is entered with `OnlineTableParams`, and plays by `session.onlineSelectedGame`.
class OnlineTable : public Screen, public InspectableTable {
public:
    /// The game itself never sets `DEBUG_MODE`, which adds the developer's panel.
    explicit OnlineTable(Game& game, bool DEBUG_MODE = false);
    ~OnlineTable() override;

    TableReport report() const override;
    CardSet playableCards() const override;
    const TableView& tableView() const override { return view_; }

protected:
    OnlineTable(Game& game, const TableStyle& style, const rules::Options& options, const Manner& manner,
                bool DEBUG_MODE);

    virtual void createMenu();
    /// Joins the table's channel.
    virtual std::unique_ptr<TableClient> makeClient(const OnlineTableParams& entry);
    /// The channel has been left. Once for a match.
    virtual void handOff(rewards::GameData result, const rules::MatchEnd& end);

    const bool DEBUG_MODE;
    TableView& view_;
    std::unique_ptr<MatchFlow> flow_;

private:
    void onShow() override;
    void onHide() override;

    void dropSwitchedOffFittings();
    void winResultsAnalyzer(const rules::MatchEnd& end);

    /// Made when the scene shows.
    std::unique_ptr<TableClient> client_;
    DebugPanel* debugPanel_ = nullptr;
    Handle<Node> peekGroup_;
    Handle<Node> chat_;
};

}  // namespace brambek::table
