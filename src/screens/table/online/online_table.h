#pragma once
/// The scene "gamenetwork": four people play one match at a table that a server deals and times.

#include <memory>

#include "screens/table/view/inspection.h"
#include "toolkit/screen.h"

namespace brambek::rules {
struct MatchEnd;
}

namespace brambek::table {

class Intake;
class MatchFlow;

/// It is entered with `OnlineTableParams`, and plays by `session.onlineSelectedGame`.
class OnlineTable : public Screen, public InspectableTable {
public:
    explicit OnlineTable(Game& game);
    ~OnlineTable() override;

    TableReport report() const override;
    CardSet playableCards() const override;
    const TableView& tableView() const override { return view_; }

private:
    void onShow() override;
    void onHide() override;

    void createMenu();
    void dropSwitchedOffFittings();
    void winResultsAnalyzer(const rules::MatchEnd& end);

    TableView& view_;
    std::unique_ptr<MatchFlow> flow_;
    /// Made when the scene shows.
    std::unique_ptr<Intake> intake_;
    Handle<Node> peekGroup_;
    Handle<Node> chat_;
};

}  // namespace brambek::table
