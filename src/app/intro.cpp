#include "app/intro.h"

#include "base/problems.h"
#include "base/strings.h"
#include "engine/picture.h"
#include "engine/shape.h"
#include "engine/stage.h"

namespace brambek {
namespace {

constexpr Vec2 logoOffset{13, -30};
constexpr Vec2 logoSize{568, 320};
constexpr int fadeTime = 1200;
constexpr int fadeOutAt = 4000;
/// A frame that readies ahead may run this long past its time, so the still stretch ends this early, for the fade
/// after it to begin on time.
constexpr int settleTime = 150;
/// Drawn from the first frame on, and so readied by it, but too faint to be seen.
constexpr float unseen = 1e-3f;

/// Nothing on the screen moves while the logo stands, nor once it has gone, so the start readies then what the screens
/// after it need, in frames that may take longer; while it fades, it readies nothing.
void paceReadying(Group& intro, ReadyAhead& ahead) {
    using enum ReadyAhead::Pace;
    ahead.pace = hold;
    Timers& timers = intro.stage().timers;
    const auto paceAt = [&](int time, ReadyAhead::Pace pace) {
        timers.after(intro, time, [&ahead, pace] { ahead.pace = pace; });
    };
    paceAt(fadeTime, still);
    paceAt(fadeOutAt - settleTime, hold);
    paceAt(fadeOutAt + fadeTime, still);
    // The menu comes in the frame after the last, which nothing readied in.
    paceAt(introTime - static_cast<int>(Stage::frameMs), hold);
}

}  // namespace

void show_logo(Stage& stage, Callback onDone) {
    Group& intro = stage.root().newGroup(stage.center());
    Shape& curtain = intro.newRect({}, stage.size(), Color::grey(0));
    Picture& logo = intro.newImage("images/tarnwick.png", logoOffset, logoSize);
    curtain.alpha = logo.alpha = unseen;
    paceReadying(intro, stage.readyAhead);

    logo.animate({.time = fadeTime, .alpha = 1});
    logo.animate({.time = fadeTime, .delay = fadeOutAt, .alpha = 0});
    curtain.animate({.time = introTime, .alpha = 1, .onComplete = [&intro, onDone] {
                         intro.stage().readyAhead.pace = ReadyAhead::Pace::done;
                         intro.remove();
                         onDone();
                     }});
}

void readyScreensAhead(Stage& stage, const Files& files) {
    std::vector<std::string> faults;
    std::vector<Way> ways = parseWays(files.read(waysFile, Folder::resource).value_or(""), faults);
    for (const std::string& fault : faults) stage.problems.report(fmt::format("{}: cannot read '{}'", waysFile, fault));
    std::vector<std::string> pictures;
    for (const std::string& line : split(files.read(menuPicturesFile, Folder::resource).value_or(""), "\n")) {
        if (const std::string_view path = trim(line); !path.empty() && !path.starts_with('#'))
            pictures.emplace_back(path);
    }
    stage.readyAhead.add(std::move(ways), std::move(pictures));
}

}  // namespace brambek
