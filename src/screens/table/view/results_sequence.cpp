/*
 * Plays the end of a deal as a chain of timed steps over a dimmed table. `showDealResult` sets the
 * stamp, the fade, the score board and the finish at once, each at a fixed time after the dimming,
 * so no step waits for the one before and the times must stay in order. The team heads in `heads_`
 * link the two halves: they start over the deal's result and travel to the score board, and are
 * made late if the first half had none.
 */
#include "screens/table/view/results_sequence.h"

#include "base/numbers.h"
#include "base/random.h"
#include "screens/table/view/two_card_score.h"
#include "shell/analytics.h"
#include "shell/settings.h"
#include "shell/sounds.h"

namespace brambek::table {
namespace {

constexpr float darkness = 0.65f;

// From the dimming.
constexpr int awardAt = 2000;
constexpr int fadeAt = 4000;
constexpr int scoreBoardAt = 4700;
constexpr int nextDealAt = 8000;
// The board of a finished match stays for 5000 before `onFinished`; otherwise it gets 8000 - 4700
// = 3300.
constexpr int matchOverAt = scoreBoardAt + 5000;

constexpr int fadeTime = 500;
// Counting takes 100 * 10 = 1000, so it ends well before the stamp at 2000.
constexpr int countSteps = 100;
constexpr int countStepTime = 10;
constexpr int stampTime = 700;
constexpr int matchResultDelay = 1000;

constexpr float dealColumnX = 104;
constexpr Vec2 boardHeadAt{77, -202};

float side(Team team) {
    return team == Team::one ? -1 : 1;
}

void fadeIn(Node& node, float to = 1, int delay = 0) {
    node.alpha = 0;
    node.animate({.time = fadeTime, .delay = delay, .alpha = to});
}

std::string awardText(const Builder& texts, const rules::DealScore& score) {
    std::string text = texts.translate(score.textKey());
    if (score.award == rules::Award::lucy) text += "!";
    if (score.mentionsEggs) text += " + " + texts.translate("eggs");
    return text;
}

}  // namespace

ResultsSequence::ResultsSequence(TableView& table, ResultsSpec spec)
    : TableWindow(table.game, 0), cards_(table.cards), spec_(std::move(spec)) {
    if (spec_.wait > 0) {
        after(spec_.wait, [this] { showDealResult(); });
    } else {
        showDealResult();
    }
}

void ResultsSequence::showDealResult() {
    addBlocker(darkness);
    auto& window = add<TableWindow>(game, std::nullopt);
    window.moveTo({});
    // Set before `addCardPoints` is called, which adds its labels through it.
    dealResult_ = &window;
    if (spec_.score.award == rules::Award::kocherga) {
        window.addWindowFrame(Frame::low);
        window.addLabel({.key = "kocherga_wins", .size = 44, .font = PTSERIF, .color = ink::gold, .wrapWidth = 400});
    } else {
        window.addWindowFrame(Frame::tall);
        window.addTitle("got_scores", {0, -100}, 380, 36);
        for (const Team team : rules::bothTeams) {
            // `addHead` puts the head on the sequence, not on this window, so it stays visible
            // when the window fades.
            heads_[team] = &addHead(team, {side(team) * dealColumnX, -52});
            addCardPoints(team);
        }
        after(awardAt, [this] { stampAward(); });
    }
    after(fadeAt, [this] { fadeDealResult(); });
    after(scoreBoardAt, [this] { showScoreBoard(); });
    if (spec_.onFinished) after(spec_.matchWinner ? matchOverAt : nextDealAt, spec_.onFinished);
}

View& ResultsSequence::addHead(Team team, Vec2 at) {
    View& head = addView(at);
    head.addLabel({.key = team == Team::one ? "your_team" : "opponents", .size = 28, .font = PTSERIF, .maxWidth = 156});
    return head;
}

// Each step shows points * step / 100 in whole numbers, multiplying first: 61 points read 30 at
// step 50 and exactly 61 at step 100.
void ResultsSequence::addCardPoints(Team team) {
    Label& number = dealResult_->addLabel({.at = {side(team) * dealColumnX, 16}, .size = 84, .font = PTSERIF});
    const auto show = [&number](int value) {
        number.setText(toText(value));
        // The number grows with its value: 0 is drawn at 0.5, all the points of a deal at 1.3.
        number.setScale(0.5f + 0.8f * value / rules::dealPoints);
    };
    show(0);
    // Every step is the sequence's own, so that `stop` holds them all.
    every(
        countStepTime,
        [show, points = spec_.score.cardPoints[team], step = 0]() mutable { show(points * ++step / countSteps); },
        countSteps);
}

void ResultsSequence::stop() {
    game.stage.timers.cancel(*this);
}

void ResultsSequence::stampAward() {
    View& line = dealResult_->addView({0, 96});
    line.addLabel({.key = spec_.score.textKey(),
                   .text = awardText(*this, spec_.score),
                   .size = 36,
                   .font = PTSERIF,
                   .color = ink::gold,
                   .maxWidth = 320});
    line.setScale(40);
    line.alpha = 0;
    line.rotation = randomTilt();
    line.animate({.time = stampTime, .alpha = 1, .scale = 1, .easing = Easing::inBack});
    // Starts 75 after the fall ends, so the two never drive the scale at the same time.
    line.animate({.time = 200, .delay = stampTime + 75, .scale = 1.2f, .rotation = randomTilt()});
}

float ResultsSequence::randomTilt() const {
    return static_cast<float>(game.random.between(-8, 8));
}

void ResultsSequence::fadeDealResult() {
    dealResult_->animate({.time = fadeTime, .alpha = 0});
    for (const Team team : rules::bothTeams) {
        const Vec2 place{side(team) * boardHeadAt.x, boardHeadAt.y};
        // After a kocherga there are no heads yet. They are made at their place on the board, so
        // the animation only shrinks them.
        if (!heads_[team]) heads_[team] = &addHead(team, place);
        heads_[team]->animate({.time = fadeTime, .to = place, .scale = 0.9f});
    }
}

void ResultsSequence::showScoreBoard() {
    cards_.unshadeAllCardsInDeck();
    View& board = addView();
    board.addPicture({.image = "images/med-popup-383x617", .size = Vec2{383, 617}});
    board.addTitle("total_score", {0, -250}, 280);
    for (const Team team : rules::bothTeams) {
        showGlobalResults(board, cards_, spec_.matchPoints[team], team);
        // The heads are older than the board and would lie beneath it.
        heads_[team]->toFront();
    }
    fadeIn(board);
    if (spec_.onScoreBoard) spec_.onScoreBoard();
    if (spec_.matchWinner) showMatchResult(spec_.matchWinner == Team::one);
}

void ResultsSequence::showMatchResult(bool won) {
    constexpr Vec2 at{0, -60};
    // The ribbon's tails hang below its band.
    constexpr Vec2 ribbonOffset{0, 10};
    // Ribbon, plate and title are added in this order so that each is drawn over the one before.
    fadeIn(addPicture({.image = won ? "images/match-won" : "images/match-lost", .at = at + ribbonOffset}), 1,
           matchResultDelay);
    Shape& plate = newRoundedRect(at, {215, 65}, 15, Color::grey(0));
    plate.strokeWidth = 2;
    plate.stroke = ink::gold;
    fadeIn(plate, 0.8f, matchResultDelay);
    fadeIn(addTitle(won ? "you_win" : "you_lose", at, 190, 32), 1, matchResultDelay);

    // Sound, count and event don't wait for the pictures, which begin to appear 1000 later.
    if (won) game.sounds.play(game.sounds.win);
    game.settings.incrementSetting(won ? "wins" : "loses");
    game.analytics.logEvent(won ? "youWin" : "youLose");
}

}  // namespace brambek::table
