#include "screens/table/local/speech_bubbles.h"

#include "screens/table/view/seat_panel.h"
#include "toolkit/nine_slice.h"
#include "toolkit/rich_text.h"

namespace brambek::table {
namespace {

constexpr Color speechInk = Color::hex(0x4C2E15);
constexpr float frameWidth = 370;
/// What the tail and the margins add to the height of the text.
constexpr float framePadding = 112;
/// How far a cloud of the hot-seat table stands in from the side; any closer and it hides the speaker's name.
constexpr float cloudInset = 300;

/// How far the tip of the tail lies inside the frame's picture.
constexpr float tailTip = 10;
/// What the frame keeps free beside a side seat's name.
constexpr float nameGap = 6;

/// The frame's left corner on the side of its tail.
Vec2 dialogPosition(const Layout& layout, Seat seat) {
    // The side seats' names run along their hands, under where the bubbles would hang from the avatars. So those
    // bubbles stand beside the names instead, with the tail at the lamp.
    const float clear = nickPlateHeight / 2 + nameGap;
    const Vec2 left = layout.nickPosition(Seat::two);
    const Vec2 right = layout.nickPosition(Seat::four);
    return PerSeat<Vec2>{{{
        {layout.width / 2 - layout.adaptive(483, 616), 675},
        {left.x + clear, left.y - tailTip},
        {layout.width / 2 - 325, 90},
        {right.x - clear - frameWidth, right.y + tailTip},
    }}}[seat];
}

}  // namespace

View& addSpeechBubble(TableView& table, Seat speaker, std::string_view text) {
    const bool growsUp = speaker == Seat::one || speaker == Seat::four;
    View& bubble = table.dialogLayer.addView(dialogPosition(table.layout, speaker));
    RichText& words = bubble.addRichText({.text = text,
                                          .at = {frameWidth / 2 - (growsUp ? 137 : 140), growsUp ? 38 : 73},
                                          .width = 280,
                                          .size = 21,
                                          .font = PTSERIF,
                                          .color = speechInk,
                                          .anchor = anchor::topLeft,
                                          .align = Align::left,
                                          .lineheight = 25,
                                          .wordspacing = 6,
                                          .shadow = noShadow});
    const Vec2 size{frameWidth, words.height() + framePadding};
    NineSlice& frame = bubble.addFrame({.image = "images/story-mode/sliced-cloud", .at = size / 2, .size = size});
    frame.toBack();
    frame.onTap([&bubble] { bubble.remove(); });
    if (speaker == Seat::four) frame.xScale = -1;
    if (growsUp) {
        frame.yScale = -1;
        bubble.y -= size.y;
    }
    return bubble;
}

View& addSpeechCloud(TableView& table, Seat speaker, std::string_view text) {
    const bool atLeft = speaker == Seat::two;
    View& cloud = table.dialogLayer.addView({atLeft ? cloudInset : table.layout.width - cloudInset, 400});
    cloud.addPicture({.image = "images/cloud", .size = Vec2{307, 200}}).xScale = atLeft ? -1 : 1;
    cloud.addLabel({.text = text,
                    .at = {atLeft ? 20 : -20, -75},
                    .size = 20,
                    .font = PTSERIF,
                    .color = speechInk,
                    .anchor = anchor::top,
                    .wrapWidth = 200,
                    .shadow = noShadow});
    return cloud;
}

}  // namespace brambek::table
