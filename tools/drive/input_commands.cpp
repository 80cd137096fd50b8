/*
 * Gives one game the touches and keys of a player, and waits for what they bring about. A command
 * with a target takes it off the front of the call's words first; what is left is then checked
 * before input is sent, so a misuse leaves the game untouched. Waits and gestures run frames of
 * the whole world, so the other games move on too, while wheel and key commands hand over one
 * event and run no frame themselves.
 */
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/stage.h"
#include "tools/drive/command.h"
#include "tools/drive/sight.h"
#include "tools/drive/world.h"

namespace brambek::drive {
namespace {

using Kind = InputEvent::Kind;

constexpr double defaultPatienceMs = 30'000;
constexpr double defaultDragMs = 300;

/// The optional last word of a command. Nothing when it is no duration, or not the last.
std::optional<double> duration(std::span<const std::string> words, double fallback) {
    // No word gives the fallback, "250" gives 250, and "-1", "soon" or "250 x" gives nothing. Text
    // that is no number needs no test of its own, because an empty optional compares as less than
    // 0.0.
    if (words.empty()) return fallback;
    const auto ms = parseNumber(words[0]);
    return words.size() == 1 && ms >= 0.0 ? ms : std::nullopt;
}

/// Takes a target from the call's words and finds it on the screen.
Result<Vec2> takePoint(Call& call) {
    // Taking shortens call.words, so callers judge the leftover words only after this.
    const auto target = Target::take(call.words);
    if (!target) return Failure{target.error()};
    const auto point = target->find(call.client.game());
    if (!point) return Failure{target->describe() + " is not on the screen"};
    return *point;
}

Answer wait(Call& call) {
    const auto ms = duration(call.words, 0);
    if (!ms) return call.misuse();
    call.world.wait(*ms);
    return done();
}

Answer untilScene(Call& call) {
    const auto ms = duration(call.words.subspan(2), defaultPatienceMs);
    if (!ms) return call.misuse();
    // Has to stay a reference: the predicate compares it anew as frames run, and a copy would keep
    // the name from before the wait.
    const std::string& scene = call.client.stage().scenes.currentName();
    if (call.world.until([&] { return scene == call.words[1]; }, *ms)) return done();
    return Failure{fmt::format("the scene is '{}', not '{}', after {} ms", scene, call.words[1], toText(*ms))};
}

Answer untilTarget(Call& call, bool wanted) {
    const auto target = Target::take(call.words);
    if (!target) return Failure{target.error()};
    const auto ms = duration(call.words, defaultPatienceMs);
    if (!ms) return call.misuse();
    // The target is looked up again at each check, so one that appears or goes during the wait is
    // noticed.
    if (call.world.until([&] { return target->find(call.client.game()).has_value() == wanted; }, *ms)) return done();
    return Failure{
        fmt::format("{} is {} on the screen after {} ms", target->describe(), wanted ? "not" : "still", toText(*ms))};
}

Answer until(Call& call) {
    return call.words[0] == "scene" ? untilScene(call) : untilTarget(call, true);
}

Answer gone(Call& call) {
    return untilTarget(call, false);
}

Answer tap(Call& call) {
    const auto point = takePoint(call);
    if (!point) return Failure{point.error()};
    // The table admits three words for the sake of "at X Y", so "tap key play now" gets this far
    // and fails on its leftover word.
    if (!call.words.empty()) return call.misuse();
    gesture(call.world, call.client, *point, *point, 0);
    return done();
}

Answer drag(Call& call) {
    const auto from = takePoint(call);
    if (!from) return Failure{from.error()};
    // "drag at 5 5 40" has the four words that the table asks for, but the target uses three of
    // them. This must come before words[1] and subspan(2).
    if (call.words.size() < 2) return call.misuse();
    const auto x = parseNumber(call.words[0]);
    const auto y = parseNumber(call.words[1]);
    const auto ms = duration(call.words.subspan(2), defaultDragMs);
    if (!x || !y || !ms) return call.misuse();
    gesture(call.world, call.client, *from, {*x, *y}, *ms);
    return done();
}

Answer wheel(Call& call) {
    const auto point = takePoint(call);
    if (!point) return Failure{point.error()};
    const auto notches = call.words.size() == 1 ? parseInt(call.words[0]) : std::nullopt;
    if (!notches) return call.misuse();
    call.client.input({.kind = Kind::wheel, .x = point->x, .y = point->y, .wheelY = static_cast<float>(*notches)});
    return done();
}

template <Kind kind>
Answer keyboard(Call& call) {
    if (!call.client.stage().keyboardFocus()) return Failure{"no text field has the keyboard"};
    // One space goes between words, so a wider gap has to be quoted in the script. For backspace
    // the text is empty.
    call.client.input({.kind = kind, .text = join({call.words.begin(), call.words.end()}, " ")});
    return done();
}

template <Kind kind>
Answer send(Call& call) {
    call.client.input({kind});
    return done();
}

Answer link(Call& call) {
    if (call.words[0] != "up" && call.words[0] != "down") return call.misuse();
    if (!call.world.standin()) return Failure{"link needs --standin"};
    call.client.link.setUp(call.words[0] == "up");
    return done();
}

}  // namespace

// Spreads the touch over at least one frame, so that the finger is down for a frame even when ms
// is 0. A length of three frames moves it to 1/3, 2/3 and 3/3 of the way, and the last move
// reaches the end point before the finger lifts. A tap, whose two points are equal, sends no
// moves.
void gesture(World& world, Client& client, Vec2 from, Vec2 to, double ms) {
    const auto pointer = [&](Kind kind, Vec2 at) { client.input({kind, at.x, at.y}); };
    const double steps = std::max(1.0, std::round(ms / Stage::frameMs));
    pointer(Kind::pointerDown, from);
    for (double step = 1; step <= steps; ++step) {
        world.frame();
        if (from != to) pointer(Kind::pointerMove, from + (to - from) * static_cast<float>(step / steps));
    }
    pointer(Kind::pointerUp, to);
}

// The two numbers bound the words after the name, the target's own included. The functions index
// call.words on the strength of the minimums, so lower one only together with its function.
std::vector<Command> inputCommands() {
    return {
        {"wait", "MS", 1, 1, wait, "Moves the clock on, frame by frame", false},
        {"until", "scene NAME|TARGET [MS]", 2, 4, until, "Waits for it; fails after MS (30000)"},
        {"gone", "TARGET [MS]", 2, 3, gone, "Waits until it is not on the screen; fails after MS (30000)"},
        {"tap", "TARGET", 2, 3, tap, "A touch that begins and ends there"},
        {"drag", "TARGET X Y [MS]", 4, 6, drag, "A touch that begins there and ends at X Y after MS (300)"},
        {"wheel", "TARGET NOTCHES", 3, 4, wheel, "Turns the mouse wheel there; negative scrolls down"},
        {"type", "TEXT", 1, anyNumber, keyboard<Kind::text>, "Types into the focused field"},
        {"backspace", "", 0, 0, keyboard<Kind::backspace>, "Erases a character of the focused field"},
        {"enter", "", 0, 0, send<Kind::enter>, "The Enter key"},
        {"back", "", 0, 0, send<Kind::back>, "The back key"},
        {"suspend", "", 0, 0, send<Kind::suspend>, "Sends the game to the background"},
        {"resume", "", 0, 0, send<Kind::resume>, "Brings it back"},
        {"lowmemory", "", 0, 0, send<Kind::lowMemory>, "A memory warning"},
        {"link", "down|up", 1, 1, link, "Cuts or restores this game's way to the stand-in", false},
    };
}

}  // namespace brambek::drive
