/*
 * Checks the text form of a Way, which describes one manner of drawing. A Way is written as a
 * line, read back and compared, and its key must differ from those of the other cases. The second
 * test reads a whole list, where good lines become Ways and unreadable ones are handed back as
 * faults.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/ready_ahead.h"
#include "engine/render/way.h"

namespace brambek {
namespace {

TEST(Way, IsWrittenAsOneLineAndReadBackTheSame) {
    // In the text, the first two flags of a picture are each p for true or n for false, and the
    // third adds an m: {true, false, false} is pn, and {false, false, true} is nnm. The flag after
    // a stencil's picture chooses mipmapped over linear.
    Way stencilled{.source = Source::glyph, .filter = Filter::linear, .stencilCount = 2};
    stencilled.stencils[0] = {{true, false, false}, false};
    stencilled.stencils[1] = {{false, false, true}, true};
    const std::vector<std::pair<Way, std::string>> cases{
        {{}, "screen solid linear normal none"},
        {{.source = Source::picture, .filter = Filter::exact, .toScreen = false, .picture = {true, false, false}},
         "snapshot picture exact normal none picture:pn"},
        {{.source = Source::picture,
          .smoothEdges = true,
          .filter = Filter::mipmapped,
          .blend = Blend::screen,
          .effect = EffectKind::depthParallax2,
          .picture = {false, false, true},
          .depthMap = {true, true, false}},
         "screen picture mipmapped screen depthParallax2 smooth picture:nnm depth:pp"},
        {stencilled, "screen glyph linear normal none stencil:linear:pn stencil:mipmapped:nnm"},
    };
    std::set<std::uint64_t> keys;
    for (const auto& [way, text] : cases) {
        EXPECT_EQ(way.text(), text);
        EXPECT_EQ(Way::parse(text), way) << text;
        keys.insert(way.key());
    }
    // A set drops duplicates, so two cases sharing a key would make it smaller than the list.
    EXPECT_EQ(keys.size(), cases.size());
}

TEST(Way, AListTellsTheLinesThatItCannotRead) {
    // Covers unknown words, missing words, a picture given to a solid source or missing from a
    // picture source, bad flags, a repeated word and one stencil too many.
    const std::vector<std::string> bad{
        "window solid linear normal none",
        "screen solid linear",
        "screen solid linear normal sparkle",
        "screen solid linear normal none picture:nn",
        "screen picture linear normal none",
        "screen picture linear normal none picture:xy",
        "screen solid linear normal none smooth smooth",
        "screen solid linear normal none stencil:linear:nn stencil:linear:nn stencil:linear:nn stencil:linear:nn "
        "stencil:linear:nn",
    };
    // The comment line, the blank line and the comment after a Way must not count as faults.
    std::string text = "# ways\n\nscreen solid linear add none  # a comment\n";
    for (const std::string& line : bad) text += line + "\n";
    std::vector<std::string> faults;
    const std::vector<Way> ways = parseWays(text, faults);
    ASSERT_EQ(ways.size(), 1u);
    EXPECT_EQ(ways[0].blend, Blend::add);
    // Faults are the lines themselves, unchanged and in the order of the text.
    EXPECT_EQ(faults, bad);
}

}  // namespace
}  // namespace brambek
