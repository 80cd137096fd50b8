/*
 * Draws small scenes without a display and checks single pixels of the result: blending, clips,
 * masks, distorted corners, scaling, shapes, snapshots, and what stands in for a missing or
 * damaged picture. Most tests build nodes under `root`, call `shoot` and compare colours at points
 * chosen just inside and outside an edge. The tests of readying use a `Renderer` on an offscreen
 * window instead, because its `draw` tells whether a frame was shown or held back. Problems gather
 * in a list that some tests read at the end, so the order in which pictures are made and drawn
 * matters there.
 */
#include "tests/engine/drawing_test.h"

#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "platform/desktop/window.h"

namespace brambek {
namespace {

TEST_F(DrawingTest, BlendModesHonourAlpha) {
    // The backdrop is 102 in each channel and the square is 255, 102, 0 at half alpha. Red, for
    // example: normal gives 127 + 51 = 178, add gives 102 + 127 = 229, screen gives 1 - 0.6 * 0.5
    // = 0.7 or 178, and multiply leaves 102, because a full channel changes nothing.
    const std::pair<Blend, Pixel> cases[] = {
        {Blend::normal, {178, 102, 51}},
        {Blend::add, {229, 153, 102}},
        {Blend::screen, {178, 133, 102}},
        {Blend::multiply, {102, 71, 51}},
    };
    root.newRect(stage.center(), stage.size(), Color::grey(0.4f));
    Shape& top = root.newGroup().newRect({50, 50}, {40, 40}, {1, 0.4f, 0});
    // The alpha is set on the group, so the blend has to honour what a node inherits and not just
    // its own.
    top.parent()->alpha = 0.5f;
    for (const auto& [blend, wanted] : cases) {
        top.blendMode = blend;
        EXPECT_THAT(shoot().at(50, 50), Shows(wanted)) << static_cast<int>(blend);
    }
}

TEST_F(DrawingTest, AFrameOfNewWaysOfDrawingWaitsUntilTheyAreReadiedOneAFrame) {
    std::string error;
    const auto window = Window::open({.size = surface, .offscreen = true}, error);
    ASSERT_NE(window, nullptr) << error;
    window->makeCurrent();
    Renderer direct(stage);
    root.newRect({500, 500}, {40, 40}).effect = Effect::greyscale();
    root.newRect({600, 500}, {40, 40}).effect = Effect::hue(1);
    EXPECT_TRUE(direct.draw(surface)) << "the window's first frame has none before it to hold, so it readies all";

    // Both rectangles so far had an effect, so even a plain one is new here: four blends and the
    // circle make five ways.
    for (const Blend blend : {Blend::normal, Blend::add, Blend::screen, Blend::multiply}) {
        root.newRect({100 + 100 * static_cast<float>(blend), 100}, {40, 40}).blendMode = blend;
    }
    root.newCircle({100, 300}, 50);
    // Counts the frames that `draw` held back; the limit of 10 ends the loop should none ever
    // show.
    int held = 0;
    while (held < 10 && !direct.draw(surface)) ++held;
    EXPECT_EQ(held, 4) << "one of the five ways a frame; the last is readied with the frame that shows";
    // Both the circle and `Blend::add` were met before, but not together: a shape with its blend
    // is one way.
    root.newCircle({300, 500}, 50).blendMode = Blend::add;
    EXPECT_TRUE(direct.draw(surface)) << "a single new way does not hold a frame";
    EXPECT_THAT(problems.list(), testing::IsEmpty());
}

TEST_F(DrawingTest, WaysReadiedAheadWhileTheScreenStandsStillHoldNoFrameLater) {
    std::string error;
    const auto window = Window::open({.size = surface, .offscreen = true}, error);
    ASSERT_NE(window, nullptr) << error;
    window->makeCurrent();
    const auto addFiveWays = [&] {
        for (const Blend blend : {Blend::add, Blend::screen, Blend::multiply}) {
            root.newRect({100 + 100 * static_cast<float>(blend), 100}, {40, 40}).blendMode = blend;
        }
        root.newCircle({100, 300}, 50);
        root.newCircle({300, 300}, 50).blendMode = Blend::add;
    };
    std::vector<Way> five;
    {
        // A renderer of its own, drawn once, to learn which five ways the nodes need. Being its
        // first frame, it readies them all at once. The list is kept outside the block, and the
        // nodes are removed so that the next renderer has not met them.
        Renderer first(stage);
        addFiveWays();
        ASSERT_TRUE(first.draw(surface));
        five = first.waysMet();
        ASSERT_EQ(five.size(), 5u);
        root.removeChildren();
    }

    Renderer direct(stage);
    root.newRect({500, 500}, {40, 40});
    ASSERT_TRUE(direct.draw(surface));
    stage.readyAhead.add(five, {});
    EXPECT_FALSE(direct.isReadyAhead());
    ASSERT_TRUE(direct.draw(surface)) << "held while the pace holds";
    EXPECT_FALSE(direct.isReadyAhead());
    stage.readyAhead.pace = ReadyAhead::Pace::still;
    // Five ways at one or more a frame need at most five frames, and each of these still shows.
    for (int frame = 0; frame < 5 && !direct.isReadyAhead(); ++frame) EXPECT_TRUE(direct.draw(surface));
    EXPECT_TRUE(direct.isReadyAhead()) << "at least one a frame";

    // Without the readying above, five new ways would hold frames back, as in the test before.
    addFiveWays();
    EXPECT_TRUE(direct.draw(surface));
    // Ways readied ahead are not counted as met, even once they are drawn.
    EXPECT_EQ(direct.waysMet().size(), 1u) << "only the plain rectangle was met";
    EXPECT_THAT(problems.list(), testing::IsEmpty());
}

TEST_F(DrawingTest, AFrameThatRedrawsASnapshotReadiesNoNewWayButSeveralInARowDo) {
    Snapshot& snapshot = root.add<Snapshot>(Vec2{100, 100});
    snapshot.moveTo({100, 100});
    snapshot.newRect({}, {50, 50}, {1, 0, 0});
    std::string error;
    const auto window = Window::open({.size = surface, .offscreen = true}, error);
    ASSERT_NE(window, nullptr) << error;
    window->makeCurrent();
    Renderer direct(stage);
    // Draws until a frame shows, so that the ways the snapshot itself needs are ready before the
    // circle brings a new one.
    for (int frame = 0; frame < 10 && !direct.draw(surface); ++frame) {
    }

    root.newCircle({300, 300}, 50).blendMode = Blend::add;
    int held = 0;
    for (; held < 10; ++held) {
        // Makes every frame of the loop one that redraws the snapshot. The first two are held and
        // the third shows, which leaves `held` at 2.
        snapshot.invalidate();
        if (direct.draw(surface)) break;
    }
    EXPECT_EQ(held, 2) << "the new way waits for the third frame in a row that draws the snapshot";
    EXPECT_THAT(problems.list(), testing::IsEmpty());
}

TEST_F(DrawingTest, ClipsNestAndTurn) {
    Container& upright = root.add<Container>(Vec2{400, 160});
    upright.moveTo({300, 300});
    Container& turned = upright.add<Container>(Vec2{200, 200});
    turned.rotation = 45;
    turned.newRect({}, {900, 900});
    root.newRect({700, 300}, {10, 10});

    // The outer clip covers 100 to 500 across and 220 to 380 down; the turned one is a diamond
    // reaching about 141 from 300, 300. The point 430, 300 is 130 from the middle and inside both.
    // At 390, 370 the offsets add up to 160, outside the diamond, and 300, 390 is inside the
    // diamond but below 380.
    const Bitmap shot = shoot();
    EXPECT_THAT(shot.at(430, 300), Shows(white)) << "in a corner of the diamond";
    EXPECT_THAT(shot.at(390, 370), Shows(black)) << "within its upright bounds only";
    EXPECT_THAT(shot.at(300, 390), Shows(black)) << "cut off by the outer clip";
    EXPECT_THAT(shot.at(700, 300), Shows(white)) << "a later node is not clipped";
}

TEST_F(DrawingTest, MasksNestAndMoveWithTheirNode) {
    Group& outer = root.newGroup({200, 200});
    outer.rotation = 90;
    // Turned by 90 with its node, the mask has its black half on top: it hides 150 to 200 down and
    // shows 200 to 250.
    outer.mask = Mask{textureOf(halves(black, white)), {}, {100, 100}};
    Shape& inner = outer.newRect({}, {400, 400});
    // Undoes the turn of the parent, so the inner mask stands upright with grey on the left. At
    // 175, 225 the outer mask shows and the inner one gives half, hence 128.
    inner.rotation = -90;
    inner.mask = Mask{textureOf(halves({128, 128, 128, 255}, white)), {}, {400, 400}};

    const Bitmap shot = shoot();
    EXPECT_THAT(shot.at(225, 175), Shows(black));
    EXPECT_THAT(shot.at(225, 225), Shows(white));
    EXPECT_THAT(shot.at(175, 225), Shows(Pixel{128, 128, 128}));
    EXPECT_THAT(shot.at(225, 260), Shows(black)) << "outside the mask";
}

TEST_F(DrawingTest, CornersDistortAPictureAndMayTurnItInsideOut) {
    Picture& picture = addPicture(halves(red, blue), {200, 200});
    // The first two offsets belong to the left corners, the third to the lower right and the
    // fourth to the upper right. The right edge shrinks to 175 to 225 while the left one stays 100
    // high. In perspective the middle of the picture lies where the diagonals cross, at about x =
    // 217, so 210 is still red and 225 is blue.
    picture.corners = {{{0, 0}, {0, 0}, {0, -25}, {0, 25}}};
    Bitmap shot = shoot();
    EXPECT_THAT(shot.at(153, 155), Shows(red));
    EXPECT_THAT(shot.at(245, 160), Shows(black));
    EXPECT_THAT(shot.at(210, 200), Shows(red)) << "the nearer half looks wider";
    EXPECT_THAT(shot.at(225, 200), Shows(blue));

    // The left corners move right by the whole width and the right ones left, which mirrors the
    // picture.
    picture.corners = {{{100, 0}, {100, 0}, {-100, 0}, {-100, 0}}};
    shot = shoot();
    EXPECT_THAT(shot.at(175, 200), Shows(blue));
    EXPECT_THAT(shot.at(225, 200), Shows(red));
}

TEST_F(DrawingTest, StretchedFramesShowNeitherSeamsNorTheirNeighbours) {
    Bitmap atlas(6, 6, red);
    // Half transparent on purpose: two frames that overlapped would look brighter at the seam and
    // a gap would look darker, while the red around them would show if sampling reached past the
    // frame.
    for (const int y : {2, 3}) std::fill_n(&atlas.at(2, y), 2, Pixel{0, 255, 0, 128});
    // The area is given by its edges, from 2, 2 to 4, 4, and frames are numbered from 1.
    const auto sheet = std::make_shared<Sheet>(Sheet{textureOf(atlas), {6, 6}, {{{2, 2, 4, 4}, {2, 2}}}});
    Group& row = root.newGroup({100.5f, 100});
    row.setScale(1.37f);
    // Each frame is 33.3 * 1.37, about 45.6 pixels wide, so the joins fall between pixels. The row
    // runs from about 78 to 306, and the loop below stays inside it.
    for (int i = 0; i < 5; ++i) row.newImage(sheet, 1, {i * 33.3f, 0}, Vec2{33.3f, 50});

    const Bitmap shot = shoot();
    for (int x = 80; x < 300; ++x) ASSERT_THAT(shot.at(x, 100), Shows(Pixel{0, 128, 0})) << x;
}

TEST_F(DrawingTest, FineDetailIsSharpAtFullSizeAndEvenWhenSmall) {
    Bitmap stripes(120, 120, black);
    // The width is even, so every second pixel makes upright stripes with the even columns white.
    for (std::size_t i = 0; i < stripes.pixels.size(); i += 2) stripes.pixels[i] = white;
    Picture& picture = addPicture(stripes, {100.3f, 100.5f});
    // The picture starts at 40.3, so the centre of pixel 100 is at 60.2 in it, in white column 60.
    // Plain interpolation there would mix in about a third of black column 59.
    EXPECT_THAT(shoot().at(100, 100), Shows(white));
    for (const float scale : {0.5f, 0.3f, 0.1f}) {
        picture.setScale(scale);
        EXPECT_THAT(shoot().at(100, 100), Shows(Pixel{128, 128, 128})) << scale;
    }
}

TEST_F(DrawingTest, ATrimmedFrameKeepsItsPlace) {
    // The source would cover 0 to 100 both ways, and the trimmed part sits 80 from its left. So
    // blue shows from 80 to 100 across and 0 to 20 down, and nothing is drawn in the rest of the
    // source.
    const SheetFrame trimmed{.area = {50, 0, 70, 20}, .sourceSize = {100, 100}, .sourceOffset = {80, 0}};
    root.newImage(std::make_shared<Sheet>(Sheet{textureOf(halves(red, blue)), {100, 100}, {trimmed}}), 1, {50, 50});
    const Bitmap shot = shoot();
    EXPECT_THAT(shot.at(80, 19), Shows(blue));
    EXPECT_THAT(shot.at(79, 19), Shows(black));
    EXPECT_THAT(shot.at(80, 20), Shows(black));
}

TEST_F(DrawingTest, ShapesHaveStrokesAndSoftEdges) {
    Shape& circle = root.newCircle({100, 100}, 50, {1, 0, 0});
    // The stroke straddles the outline: 45 to 55 from the centre for a radius of 50.
    circle.strokeWidth = 10;
    circle.stroke = {0, 0, 1};
    // Covers 100.25 to 100.75 down, half of pixel row 100, hence the half grey.
    root.newRect({300, 100.5f}, {100, 0.5f});

    const Bitmap shot = shoot();
    EXPECT_THAT(shot.at(140, 100), Shows(red));
    EXPECT_THAT(shot.at(147, 100), Shows(blue));
    EXPECT_THAT(shot.at(153, 100), Shows(blue));
    EXPECT_THAT(shot.at(145, 145), Shows(black));
    // These two pixels lie about 54.4 and 55.9 from the centre, on either side of the stroke's
    // outer edge. Their sum tests the softness of the edge without fixing how it is shared between
    // them.
    EXPECT_NEAR(shot.at(138, 138).b + shot.at(139, 138).b, 255 + 85, 40);
    EXPECT_THAT(shot.at(300, 100), Shows(Pixel{128, 128, 128})) << "a hairline does not vanish";
}

TEST_F(DrawingTest, ASnapshotIsDrawnOnceAndFadesAsAWhole) {
    Snapshot& snapshot = root.add<Snapshot>(Vec2{100, 100});
    snapshot.moveTo({100, 100});
    snapshot.alpha = 0.5f;
    snapshot.newRect({0, -25}, {100, 50}, {1, 0, 0});
    // The blue covers the red exactly. Were the children faded one by one, red would shine
    // through; faded as a whole, the snapshot shows half blue alone.
    Shape& cover = snapshot.add<Snapshot>(Vec2{100, 100}).newRect({0, -25}, {100, 50}, {0, 0, 1});
    EXPECT_THAT(shoot().at(100, 75), Shows(Pixel{0, 0, 128}));

    cover.parent()->remove();
    // The cover is gone, yet the kept image still shows it until `invalidate` asks for a new one.
    EXPECT_THAT(shoot().at(100, 75), Shows(Pixel{0, 0, 128}));
    snapshot.invalidate();
    EXPECT_THAT(shoot().at(100, 75), Shows(Pixel{128, 0, 0}));

    snapshot.effect = Effect::blur(8, 8);
    const Bitmap blurred = shoot();
    EXPECT_THAT(blurred.at(100, 75), Shows(Pixel{128, 0, 0}));
    // The red ends at y = 100, so the blur leaves this pixel, just past the edge, a little under
    // half of 128.
    EXPECT_NEAR(blurred.at(100, 100).r, 58, 8);
    EXPECT_THAT(blurred.at(100, 110), Shows(black));
}

TEST_F(DrawingTest, AnotherSurfaceScalesTheContentBetweenBars) {
    root.newRect(stage.center(), stage.size() * 2);
    root.newRect({100, 100}, {20, 20}, {1, 0, 0});
    // The 1024 by 768 stage fits at half size, 512 by 384, with a bar of (712 - 512) / 2 = 100 on
    // each side. A stage point at 100, 100 therefore lands on 150, 50.
    OffscreenRenderer wide(stage, {712, 384});
    const Bitmap shot = *wide.capture();
    EXPECT_THAT(shot.at(99, 50), Shows(black));
    EXPECT_THAT(shot.at(100, 50), Shows(white));
    EXPECT_THAT(shot.at(150, 50), Shows(red));
    EXPECT_EQ(measureImage(stage.captureScreen()), (PixelSize{512, 384}));
    EXPECT_THAT(shoot().at(100, 100), Shows(red)) << "two renderers do not disturb each other";
}

TEST_F(DrawingTest, LikeQuadsShareABatchAndUnseenOnesAreLeftOut) {
    const auto texture = textureOf(Bitmap(10, 10, red));
    // The pictures are 10 wide and 100 apart, so those at 0 to 1000 touch the 1024 wide surface:
    // 11 of the 20.
    for (int i = 0; i < 20; ++i) root.add<Picture>(texture).moveTo({i * 100, 50});
    Painter painter(stage);
    const DrawList& list = painter.paint(surface);
    EXPECT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.quads.size(), 11u);
}

TEST_F(DrawingTest, PicturesAreResolvedSharedAndReplaced) {
    store("a.png", Bitmap(10, 20, red));
    store("a@2x.png", Bitmap(20, 40, green));
    store("b@2x.png", Bitmap(20, 40, green));
    // Loads the `@2x` files where there are any: 20 pixels wide for `a`, while its size on the
    // stage stays 10 by 20.
    Pictures doubled(headless.files, problems, true);
    EXPECT_EQ(doubled.load("a", Folder::temporary)->pixels.width, 20);
    EXPECT_EQ(doubled.load("a.png", Folder::temporary)->size, Vec2(10, 20));
    EXPECT_EQ(stage.pictures.load("b.png", Folder::temporary)->size, Vec2(10, 20));
    // A name of the "@2x" file keeps its size everywhere, but a single surface decodes the smaller file.
    EXPECT_EQ(doubled.load("a@2x.png", Folder::temporary)->pixels.width, 20);
    const auto named = stage.pictures.load("a@2x.png", Folder::temporary);
    EXPECT_EQ(named->pixels.width, 10);
    EXPECT_EQ(named->size, Vec2(20, 40));
    // Nothing that `doubled` loaded is still held by anyone, and it does not keep textures alive
    // itself.
    EXPECT_EQ(doubled.count(), 0u);

    Picture& old = root.newImage("a.png", {50, 50}, {}, Folder::temporary);
    EXPECT_EQ(stage.pictures.load("a.png", Folder::temporary), old.texture());
    // Both the new contents and the removal come before the first shot, yet each picture shows
    // what the file held when the picture was made: the bytes are read on loading, not on drawing.
    store("a.png", Bitmap(10, 20, blue));
    root.newImage("a.png", {100, 50}, {}, Folder::temporary);
    headless.files.remove("a.png", Folder::temporary);
    const Bitmap shot = shoot();
    EXPECT_THAT(shot.at(50, 50), Shows(red));
    EXPECT_THAT(shot.at(100, 50), Shows(blue));
}

TEST_F(DrawingTest, MissingAndDamagedPicturesGiveAPlaceholderAndAProblem) {
    std::string file = encodePng(halves(red, blue));
    headless.files.write("cut.png", Folder::temporary, file.substr(0, file.size() / 2));
    // Changes `file` itself, so the cut copy has to be taken first.
    headless.files.write("rotten.png", Folder::temporary, file.replace(45, 20, 20, 'x'));
    int x = 0;
    // The second name would lead back to an existing file, but a path that climbs out of its
    // folder counts as missing.
    for (const char* name : {"none.png", "../temporary/cut.png", "cut.png", "rotten.png"}) {
        root.newImage(name, {x += 150, 100}, {}, Folder::temporary);
        EXPECT_THAT(shoot().at(x, 100), Shows(white)) << name;
    }
    EXPECT_THAT(problems.list(),
                testing::ElementsAre("missing picture: none.png", "missing picture: ../temporary/cut.png",
                                     "damaged picture: cut.png", "damaged picture: rotten.png"));

    // At its natural size a missing picture is a plain card; at a given size, a rectangle of that size.
    Picture& card = root.newImage("none.png", {700, 300}, {}, Folder::temporary);
    EXPECT_EQ(Vec2(card.width, card.height), Vec2(160, 250));
    const SheetFrame corner{.area = {0, 0, 15, 15}, .sourceSize = {15, 15}};
    const auto sheet =
        std::make_shared<Sheet>(Sheet{stage.pictures.load("none.png", Folder::temporary), {90, 90}, {corner}});
    // Far off the surface, because its size alone is checked.
    const Picture& frame = root.newImage(sheet, 1, {-500, -500});
    EXPECT_EQ(Vec2(frame.width, frame.height), Vec2(160, 250)) << "a frame of a missing sheet";
    root.newImage("none.png", {900, 300}, Vec2{40, 30}, Folder::temporary).fill = {1, 0, 0};
    const Bitmap shot = shoot();
    // The card at 700, 300 covers 620 to 780 across and 175 to 425 down; the tinted one at 900,
    // 300 covers 880 to 920 and 285 to 315. The points lie just inside and outside these edges.
    EXPECT_THAT(shot.at(621, 176), Shows(white));
    EXPECT_THAT(shot.at(779, 424), Shows(white));
    EXPECT_THAT(shot.at(618, 300), Shows(black));
    EXPECT_THAT(shot.at(881, 286), Shows(red));
    EXPECT_THAT(shot.at(878, 300), Shows(black));
}

TEST_F(DrawingTest, APictureWhoseHeaderReadsButWhoseBodyIsDamagedIsDrawnAsAMissingOne) {
    // The header and the end are whole: one file lacks a stretch of its pixels, the other has them garbled.
    std::string file = encodePng(halves(red, blue));
    headless.files.write("gap.png", Folder::temporary, file.substr(0, 60) + file.substr(file.size() - 20));
    headless.files.write("rotten.png", Folder::temporary, file.replace(45, 20, 20, 'x'));
    for (const char* name : {"gap.png", "rotten.png"})
        ASSERT_EQ(stage.pictures.load(name, Folder::temporary)->size, Vec2(100, 100)) << name;
    const SheetFrame corner{.area = {0, 0, 15, 15}, .sourceSize = {15, 15}};
    // 250 apart, so that the strips of 120 to either side, compared below, do not overlap.
    const int columns[] = {130, 380, 630};
    std::vector<Picture*> pictures;
    for (int i = 0; const char* name : {"none.png", "gap.png", "rotten.png"}) {
        const float x = columns[i++];
        pictures.push_back(&root.newImage(name, {x, 140}, {}, Folder::temporary));
        // Each file is used three ways: at its natural size, as a frame of a sheet, and at a given
        // size with a tint. All three must come out like those of the missing file.
        const auto sheet =
            std::make_shared<Sheet>(Sheet{stage.pictures.load(name, Folder::temporary), {90, 90}, {corner}});
        pictures.push_back(&root.newImage(sheet, 1, {x, 420}));
        root.newImage(name, {x, 650}, Vec2{40, 30}, Folder::temporary).fill = {1, 0, 0};
    }
    // Large enough for the placeholder of 160 by 250, which around 880, 300 covers 800 to 960
    // across and 175 to 425 down.
    Snapshot& snapshot = root.add<Snapshot>(Vec2{200, 300});
    snapshot.moveTo({880, 300});
    pictures.push_back(&snapshot.newImage("rotten.png", {}, {}, Folder::temporary));

    const Bitmap shot = shoot();
    EXPECT_THAT(shot.at(130, 140), Shows(white));
    EXPECT_THAT(shot.at(130 + 81, 140), Shows(black));
    EXPECT_TRUE(sameColumns(shot, columns[1], columns[0], 120));
    EXPECT_TRUE(sameColumns(shot, columns[2], columns[0], 120));
    EXPECT_THAT(shot.at(801, 176), Shows(white)) << "a snapshot is drawn again for it";
    EXPECT_THAT(shot.at(959, 424), Shows(white));
    EXPECT_THAT(shot.at(797, 300), Shows(black));
    for (const Picture* picture : pictures)
        EXPECT_EQ(Vec2(picture->width, picture->height), Vec2(160, 250)) << picture->pathToImage();
    // Once a file is known to be damaged, a new picture has the placeholder's size at once,
    // without waiting for a frame.
    EXPECT_EQ(root.newImage("gap.png", {}, {}, Folder::temporary).width, 160) << "made after it was found damaged";
    // Draws once more to show that each file is reported a single time, however many pictures use
    // it.
    shoot();
    EXPECT_THAT(problems.list(), testing::ElementsAre("missing picture: none.png", "damaged picture: gap.png",
                                                      "damaged picture: rotten.png"));
}

TEST_F(DrawingTest, PicturesNewToAFrameAreDecodedTogetherEachIntoItsOwnPlace) {
    const std::array colours{red, green, blue};
    // Neighbours differ in colour, so a picture decoded into another's place would show.
    for (int i = 0; i < 12; ++i) store(std::to_string(i) + ".png", Bitmap(20, 20, colours[i % 3]));
    std::string rotten = encodePng(Bitmap(20, 20, red));
    headless.files.write("rotten.png", Folder::temporary, rotten.replace(45, 20, 20, 'x'));
    for (int i = 0; i < 12; ++i) root.newImage(std::to_string(i) + ".png", {50 + i * 40, 100}, {}, Folder::temporary);
    root.newImage("rotten.png", {50, 200}, Vec2{20, 20}, Folder::temporary);
    // Shares its file with the first picture and comes after the damaged one, so neither sharing
    // nor a failure may upset which pixels go where.
    root.newImage("0.png", {100, 200}, {}, Folder::temporary);

    const Bitmap shot = shoot();
    for (int i = 0; i < 12; ++i) EXPECT_THAT(shot.at(50 + i * 40, 100), Shows(colours[i % 3])) << i;
    EXPECT_THAT(shot.at(50, 200), testing::Not(Shows(black)));
    EXPECT_THAT(shot.at(100, 200), Shows(red));
    EXPECT_THAT(problems.list(), testing::ElementsAre("damaged picture: rotten.png"));
}

}  // namespace
}  // namespace brambek
