/// The switches and cups with which the filter and the create-game page choose among a table's options.
#pragma once

#include <string>
#include <vector>

#include "toolkit/button.h"

namespace brambek::lobby {

/// A tile that is lit and ticked while it is on. A tap only tells its owner.
class OptionSwitch : public Button {
public:
    struct Pictures {
        std::string on;
        std::string off;
    };
    static Pictures deck(int cards);
    static Pictures firstCard(const Game& game, int firstTurn);

    OptionSwitch(Game& game, const Pictures& pictures, Vec2 at, bool isOn, Callback onTap);

    void setOn(bool isOn);

private:
    View& lit_;
};

/// The cups for a match to 6, 8 or 12 points. It shows a setting, and writes it at each tap.
class PointsPicker : public View {
public:
    /// How the cups that are not chosen look.
    enum class Others { greyed, faint };

    PointsPicker(Game& game, std::string_view setting, int chosen, Vec2 at, Others others);

private:
    struct Cup {
        int points;
        View* view;
        Picture* lit;
    };

    float litAlpha(bool isChosen) const;
    void choose(int points);

    std::string_view setting_;
    Others others_;
    std::vector<Cup> cups_;
};

}  // namespace brambek::lobby
