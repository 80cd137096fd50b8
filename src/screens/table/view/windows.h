#pragma once
/// The small windows of a deal. Each is added to a layer, usually the popup layer, and appears and goes at once.

#include <functional>
#include <optional>
#include <vector>

#include "rules/options.h"
#include "screens/table/view/vocabulary.h"
#include "toolkit/view.h"

namespace brambek::table {

/// How long a re-deal notice stays up. Its table removes it.
inline constexpr int retakeNoticeTime = 2000;

/// Its origin is the centre of the screen.
class TableWindow : public View {
public:
    enum class Frame { low, tall };

    /// `darkness` is that of its blocker; without one, the table around it can still be touched.
    TableWindow(Game& game, std::optional<float> darkness);

    Picture& addWindowFrame(Frame frame) const;
    /// A paragraph in the serif type of the tables.
    Label& addMessage(std::string_view key, float y) const;

    /// Where the deal waits for the player: a touch on any one of these lets it go on.
    std::vector<Node*> answers;
};

/// The windows that ask remove themselves before they call back.
TableWindow& showTrumpDialog(View& layer, float darkness, std::function<void(Suit)> onChosen);
/// `key` is "give_last_suite_question" or "receive_last_suite_question".
TableWindow& showExchangeQuestion(View& layer, std::string_view key, std::function<void(bool yes)> onAnswer);
/// An invisible sheet over everything, which waits for one touch to end.
TableWindow& showTapCatcher(View& layer, Callback onTap);

/// Asks for the card to give back, with an arrow at the hand of seat one or three if one is named.
TableWindow& showPickNotice(View& layer, Seat arrowTo = Seat::none);
TableWindow& showRetakeNotice(View& layer, rules::RetakeType type);
/// `receiver` gets the two points.
TableWindow& showThirdRetakeNotice(View& layer, Team receiver);
/// Blacks the screen out on the way to another scene.
TableWindow& showLoadingScreen(View& layer);

}  // namespace brambek::table
