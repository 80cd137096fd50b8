/// A stage that is drawn without a display, and pictures made for the occasion.
#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <sstream>

#include "base/problems.h"
#include "engine/container.h"
#include "engine/picture.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/shape.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "platform/headless.h"
#include "tests/support/scratch_folder.h"

namespace brambek {

// GoogleTest calls this to print a pixel in a failed check. The unary plus turns each channel into
// an int, which a stream writes as a number instead of a character.
inline void PrintTo(Pixel pixel, std::ostream* out) {
    *out << +pixel.r << ',' << +pixel.g << ',' << +pixel.b;
}

// Passes when the channel that differs most is off by 3 or less, which allows for rounding. Alpha
// is not compared.
MATCHER_P(Shows, wanted, "") {
    constexpr int tolerance = 3;
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <= tolerance;
}

inline constexpr Pixel black{0, 0, 0, 255};
inline constexpr Pixel white{255, 255, 255, 255};
inline constexpr Pixel red{255, 0, 0, 255};
inline constexpr Pixel green{0, 255, 0, 255};
inline constexpr Pixel blue{0, 0, 255, 255};

class DrawingTest : public testing::Test {
protected:
    static constexpr PixelSize surface{1024, 768};

    /// `left` in the left half and `right` in the right.
    static Bitmap halves(Pixel left, Pixel right, int side = 100) {
        Bitmap bitmap(side, side, left);
        // For a side of 100 this fills columns 50 to 99. `side` should be even: an odd one would
        // leave the last column in the left colour.
        for (int y = 0; y < side; ++y) std::fill_n(&bitmap.at(side / 2, y), side / 2, right);
        return bitmap;
    }

    /// The columns within `half` of `x` look as those around `like` do, from the top to the bottom.
    static testing::AssertionResult sameColumns(const Bitmap& shot, int x, int like, int half) {
        for (int y = 0; y < shot.height; ++y) {
            // From `-half` to `half - 1`, compared exactly and not within the tolerance of
            // `Shows`. Both strips must lie within the bitmap.
            for (int dx = -half; dx < half; ++dx) {
                if (shot.at(x + dx, y) == shot.at(like + dx, y)) continue;
                std::ostringstream at;
                PrintTo(shot.at(x + dx, y), &at);
                return testing::AssertionFailure() << at.str() << " at " << x + dx << ',' << y;
            }
        }
        return testing::AssertionSuccess();
    }

    void store(const std::string& name, const Bitmap& bitmap) {
        // A failed write ends this helper and marks the test as failed, but the test itself goes
        // on.
        ASSERT_TRUE(headless.files.write(name, Folder::temporary, encodePng(bitmap)));
    }

    std::shared_ptr<Texture> textureOf(const Bitmap& bitmap) {
        // The same name is written over each time. Textures made earlier keep their own pixels,
        // because a file is read when it is loaded.
        store("made.png", bitmap);
        return stage.pictures.load("made.png", Folder::temporary);
    }

    Picture& addPicture(const Bitmap& bitmap, Vec2 at) {
        Picture& picture = root.add<Picture>(textureOf(bitmap));
        picture.moveTo(at);
        return picture;
    }

    Bitmap shoot() {
        Result<Bitmap> shot = renderer.capture();
        EXPECT_EQ(shot.error(), "");
        // A shader that fails may still leave a plausible picture, so each shot also checks the
        // problems.
        EXPECT_THAT(problems.list(), testing::Not(testing::Contains(testing::HasSubstr("shader"))));
        // A failed capture gives a bitmap of the full size, so the pixels a test reads next still
        // exist.
        return shot.valueOr(Bitmap(surface.width, surface.height));
    }

    // Each member is built from those above it, from the folder on disk to the renderer, so their
    // order must stay.
    ScratchFolder home;
    HeadlessPlatform headless{FolderPaths::under(home.path(), BRAMBEK_RESOURCES)};
    Platform platform = headless.platform();
    Problems problems;
    Stage stage{platform, problems, {surface.width, surface.height}};
    Group& root = stage.root();
    OffscreenRenderer renderer{stage, surface};
};

}  // namespace brambek
