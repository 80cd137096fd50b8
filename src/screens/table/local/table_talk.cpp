/*
 * Decides whether a remark is heard, and shows it after its delay. Remarks pass through
 * `showIngameDialog`, which checks the settings, the speaker and the time since the last one;
 * stories go straight to `showDialog` and leave that time alone. The delays run on the timers of
 * the match, so they end with them.
 */
#include "screens/table/local/table_talk.h"

#include "base/strings.h"
#include "screens/table/local/speech_bubbles.h"
#include "shell/dictionary.h"

namespace brambek::table {
namespace {

constexpr double cooldown = 8000;
constexpr int idleTime = 15'000;
constexpr int storyPeriod = 90'000;
constexpr int storyTime = 10'000;

}  // namespace

TableTalk::TableTalk(TableView& view, const Setup& setup, const Owner& timers)
    : remarks(view.game.random), game_(view.game), view_(view), setup_(setup), timers_(timers) {
    if (!setup.tellStories) return;
    game_.stage.timers.every(timers, storyPeriod,
                             [this] { showDialog(anOpponent(), game_.dictionary.getAnecdote(), storyTime); });
}

void TableTalk::showIngameDialog(const std::optional<Remark>& remark) {
    if (!remark || !setup_.botsComments || remark->player == Seat::one) return;
    const double now = game_.stage.now();
    // After a remark at 10000, an ordinary one is dropped until 18000.
    if (!remark->important && lastTime_ && now - *lastTime_ < cooldown) return;
    // Set when a remark is accepted, not when it appears, so a second remark about the same card
    // is already held back. Important remarks restart the wait too.
    lastTime_ = now;

    const std::string phrase = game_.dictionary.getPhrase(static_cast<int>(remark->phrase));
    if (phrase.empty()) return;
    const std::string text = replaceAll(phrase, "%s", remark->replaceWith);
    game_.stage.timers.after(timers_, remark->delay, [this, text, speaker = remark->player, time = remark->useTime] {
        // A remark that comes due while a window is open is dropped, not put off.
        if (view_.popupLayer.numChildren() == 0) showDialog(speaker, text, time);
    });
}

void TableTalk::announceTrump(Seat speaker, Suit trump, int delay) {
    showIngameDialog(Remark{.player = speaker,
                            .phrase = Phrase::announcesTrump,
                            .delay = delay,
                            .replaceWith = view_.translate(suitNameKey(trump)),
                            .important = true});
}

void TableTalk::showDialog(Seat speaker, std::string_view text, int time) {
    // A seat has one bubble at a time. The old one may still stand, or have gone by its timer or a
    // tap.
    safeRemove(bubbles_[speaker]);
    View& bubble = setup_.isAlone() ? addSpeechBubble(view_, speaker, text) : addSpeechCloud(view_, speaker, text);
    bubble.after(time, [&bubble] { bubble.remove(); });
    bubbles_[speaker] = bubble;
}

void TableTalk::startIdleReminder() {
    // Only the latest id is kept, so an older reminder left running could no longer be cancelled.
    stopIdleReminder();
    idleReminder_ = game_.stage.timers.after(timers_, idleTime, [this] {
        showIngameDialog(Remark{anOpponent(), Phrase::userIsSlow});
    });
}

void TableTalk::stopIdleReminder() {
    game_.stage.timers.cancel(idleReminder_);
}

Seat TableTalk::anOpponent() const {
    return randomBotFromTeam(Team::two, game_.random);
}

}  // namespace brambek::table
