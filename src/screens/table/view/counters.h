#pragma once
/// The tricks and the card points that the user's team has taken in this deal.

#include "rules/deal.h"
#include "screens/table/view/vocabulary.h"
#include "toolkit/view.h"

namespace brambek::table {

class Counters : public View {
public:
    /// The embossed ones are lighter, and have the points on the right of the tricks.
    enum class Look { shadowed, embossed };

    /// `at` is the place of the trick icon.
    Counters(Game& game, Vec2 at, Look look = Look::shadowed);

    void updatePointsBribes(const rules::Deal& deal);

private:
    Label& addCounter(std::string_view icon, Vec2 iconSize, float x, float gap);

    Label& bribes_;
    Label& score_;
};

}  // namespace brambek::table
