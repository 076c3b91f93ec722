// Pictures, shapes and text through the real renderer, at one pixel to the unit.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "desktop/Sandbox.h"
#include "desktop/SdlCanvas.h"
#include "desktop/Shot.h"

namespace corvalis {
namespace {

using testing::HasSubstr;

// Alpha is the top byte. A shot's pixels come back with that byte zero, so expected colours are
// masked with 0xFFFFFF.
constexpr Pixel opaqueWhite = 0xFFFFFFFF;
constexpr Pixel opaqueBlack = 0xFF000000;

// The box is centred on the origin, so the placement says where the picture's centre goes. Opacity
// travels in the colour's alpha, and white leaves the picture's own colours as they are.
Mark picture(std::string path, Size size, Transform placement, double opacity = 1) {
  return {Mark::Kind::Picture, placement, Box::around({}, size), white.faded(opacity), std::move(path)};
}

class CanvasTest : public testing::Test {
protected:
  CanvasTest() {
    sandbox.writePicture("img/white.png", 40, 40, [](int, int) { return opaqueWhite; });
  }

  // Paints the whole frame with `paint` and reads the window back. Tests of partial updates or of
  // loading call `present` themselves.
  Shot shoot(std::vector<Mark> marks, Color background = black) {
    canvas.paint({background, std::move(marks)});
    return Shot(window);
  }

  Sandbox sandbox;
  Window window{contentSize};
  Viewport viewport{contentSize};
  // The canvas is built from the three members above it, so it must be declared after them, and it
  // is destroyed before them.
  SdlCanvas canvas{window, viewport, sandbox.folder};
  // It covers 80 to 120 both ways, so (100, 100) is well inside it.
  const Mark whiteSquare = picture("img/white.png", {40, 40}, Transform::placing({100, 100}));
};

TEST_F(CanvasTest, PicturesArriveExactlyWhereverTheirInkLies) {
  // Specks at the picture's edges and at those of the tiles in which ink is looked for, and a long run.
  const auto colorAt = [](int x, int y) -> Pixel {
    // Row 50 is the long run. The specks stand in columns 0, 100, 200 and 299, on the first and
    // last rows of each band of 32 and on the bottom row.
    const bool isInk = y == 50 || ((x % 100 == 0 || x == 299) && (y % 32 == 0 || y % 32 == 31 || y == 99));
    // The colour tells the place: green is y + 1, never 0, so ink always differs from the black
    // ground, and blue is 200 from column 280 on. At (299, 50) it is 0xFF0033C8.
    return isInk ? opaqueBlack | (y + 1) << 8 | (x / 280 * 200) : 0;
  };
  sandbox.writePicture("img/specks.png", 300, 100, colorAt);
  // With its centre at (150, 50) the picture starts at the window's corner, so picture and screen
  // coordinates are the same.
  const Shot shot = shoot({picture("img/specks.png", {300, 100}, Transform::placing({150, 50}))});
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 300; ++x) ASSERT_EQ(shot.at(x, y), colorAt(x, y) & 0xFFFFFFU) << x << ", " << y;
  }
}

TEST_F(CanvasTest, ACropShowsItsOwnPartAtEverySize) {
  sandbox.writePicture("img/halves.png", 200, 100,
                       [](int x, int) { return x < 100 ? 0xFFFF0000 : 0xFF0000FF; });
  for (const double scale : {1.0, 0.2}) {
    Mark half = picture("img/halves.png", {100, 100}, Transform::placing({100, 100}, 0, scale, scale));
    // The crop is given in fractions of the picture: this is the right half, all blue.
    half.crop = {0.5, 0, 1, 1};
    const int blue = shoot({half}).count([](Pixel pixel) { return blueOf(pixel) > 200; });
    // At a fifth of the size 20 * 20 = 400 blue pixels are due. Red bleeding over the cut would
    // spoil a column of 20, far beyond the tolerance of 1.
    EXPECT_NEAR(blue, 10'000 * scale * scale, 1) << scale;
  }
}

TEST_F(CanvasTest, WhiteOnWhiteLeavesNoFringeWhenTurnedFadedOrShrunk) {
  sandbox.writePicture("img/disc.png", 100, 100,
                       [](int x, int y) { return std::hypot(x - 50, y - 50) < 40 ? opaqueWhite : 0; });
  // The disc's transparent pixels have black as their colour. If that colour were mixed in without
  // regard to alpha, the edges would come out darker than the white around them.
  const Shot shot = shoot({picture("img/disc.png", {100, 100}, Transform::placing({60.3, 60}, 30)),
                           picture("img/disc.png", {100, 100}, Transform::placing({200.5, 60}), 0.5),
                           picture("img/disc.png", {100, 100}, Transform::placing({300, 60}, 10, 0.2, 0.2))},
                          white);
  EXPECT_EQ(shot.count([](Pixel pixel) { return blueOf(pixel) < 254; }), 0);
  // On white a faded disc cannot be told from a missing one, so the fading itself is measured on
  // black: half of 255 is about 128.
  EXPECT_NEAR(blueOf(shoot({picture("img/disc.png", {100, 100}, {}, 0.5)}).at(5, 5)), 128, 1);
}

TEST_F(CanvasTest, FineStripesAtAFifthOfTheirSizeStayAnEvenGreyAsTheyMove) {
  sandbox.writePicture("img/stripes.png", 400, 400,
                       [](int x, int) { return x % 2 == 0 ? opaqueWhite : opaqueBlack; });
  for (const double shift : {0.0, 0.1, 0.35}) {
    const Shot shot =
        shoot({picture("img/stripes.png", {400, 400}, Transform::placing({100 + shift, 100}, 0, 0.2, 0.2))});
    // Five stripes fall on each screen pixel, two or three of them white. Averaging just those
    // five would give 102 or 153, so the shrinking has to blend more smoothly to stay within 4 of
    // 128. The picture spans 60 to 140, and the loop keeps clear of its edges.
    for (int x = 65; x < 135; ++x) ASSERT_NEAR(blueOf(shot.at(x, 100)), 128, 4) << shift;
  }
}

TEST_F(CanvasTest, SlantingAndRoundEdgesAreSmooth) {
  for (const Mark::Kind kind : {Mark::Kind::Picture, Mark::Kind::Rectangle, Mark::Kind::Ellipse}) {
    Mark mark = picture("img/white.png", {40, 40}, Transform::placing({100, 100}, 20));
    mark.kind = kind;
    const Shot shot = shoot({mark});
    // Pixels that are neither dark nor bright are the partly covered ones along the edge. A jagged
    // edge would have none.
    EXPECT_GT(shot.count([](Pixel pixel) { return blueOf(pixel) > 30 && blueOf(pixel) < 225; }), 60);
    // Counting the pixels at least half covered gives the area: 40 * 40 = 1600 for the square and
    // pi * 20 * 20, about 1257, for the ellipse.
    EXPECT_NEAR(shot.count([](Pixel pixel) { return blueOf(pixel) > 127; }),
                kind == Mark::Kind::Ellipse ? 1257 : 1600, 15);
  }
}

TEST_F(CanvasTest, UprightPicturesMeetWithoutASeamOrAnOverlap) {
  for (const double rotation : {0, 180}) {
    const Shot shot =
        shoot({picture("img/white.png", {40, 40}, Transform::placing({100.4, 100}, rotation), 0.5),
               picture("img/white.png", {40, 40}, Transform::placing({140.4, 100}, rotation), 0.5)});
    // The pictures meet at 120.4, inside pixel 120. Smoothing both edges there would give 0.2 *
    // 0.7 + 0.3 = 0.44 of white, about 112, and drawing both in full would give 0.75, about 191.
    // Only one picture owning the pixel gives 128. Pixels 80 and 160 hold the outer edges and are
    // left out.
    for (int x = 81; x < 160; ++x) ASSERT_NEAR(blueOf(shot.at(x, 100)), 128, 1) << x;
  }
}

TEST_F(CanvasTest, OnlyAnOpaqueBackdropHidesWhatLiesUnderIt) {
  const auto backdrop = [](double opacity) {
    return Mark{.box = {-50, -50, 600, 400}, .color = {1, 0, 0, opacity}};
  };
  EXPECT_EQ(shoot({whiteSquare, backdrop(1)}).at(100, 100), 0xFF0000U);
  EXPECT_EQ(shoot({backdrop(1), whiteSquare}).at(100, 100), 0xFFFFFFU);
  // Half of the white shows through the red. Red has no blue of its own, so blue measures what
  // lies underneath.
  EXPECT_NEAR(blueOf(shoot({whiteSquare, backdrop(0.5)}).at(100, 100)), 128, 1);
}

TEST_F(CanvasTest, PaintingOnlyWhatChangedGivesTheSameFrameAsPaintingAll) {
  const Mark veil{.box = {90, 90, 200, 200}, .color = {1, 0, 0, 0.5}};
  const Mark turned = picture("img/white.png", {40, 40}, Transform::placing({190.3, 120}, 33), 0.7);
  // Its box begins left of the window, so the area to repaint has to cope with an edge outside.
  const Mark disc{Mark::Kind::Ellipse, {}, {-20, 280, 40, 340}};
  const Mark words{Mark::Kind::Text, {},  {300, 50, 300 + Font{30}.widthOf("j——"), 85}, white, "j——",
                   {0, 0, 1, 1},     {30}};
  // Each step changes something different: the order of two marks, one mark for another, nothing
  // at all, text coming and going, a mark slipped in at the bottom, two marks leaving at once, and
  // the background.
  const std::vector<Frame> frames{{black, {whiteSquare, veil}},
                                  {black, {veil, whiteSquare}},
                                  {black, {veil, turned}},
                                  {black, {veil, turned}},
                                  {black, {veil, turned, words}},
                                  {black, {veil, turned}},
                                  {black, {disc, veil, turned}},
                                  {black, {veil}},
                                  {white, {veil}}};
  shoot({whiteSquare});
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // The full repaint that ended the last round is followed by the previous frame, so what is
    // tested is the step from frame i - 1 to frame i.
    if (i > 0) canvas.present(frames[i - 1]);
    canvas.present(frames[i]);
    // The patched window is read before `shoot` paints over it for the comparison.
    const Shot patched(window);
    EXPECT_TRUE(patched == shoot(frames[i].marks, frames[i].background)) << i;
  }
}

TEST_F(CanvasTest, AMissingOrBrokenPictureCostsOneLineAndNothingElse) {
  // The first 60 bytes keep the PNG signature but not the whole picture, so the file looks right
  // until it is decoded.
  sandbox.write("img/broken.png", sandbox.read("img/white.png").substr(0, 60));
  const auto lines = warningsOf([&] {
    // The second visit asks for both bad pictures again and must add no line.
    for (int visit = 0; visit < 2; ++visit) {
      canvas.keepReady({});
      const Shot shot =
          shoot({picture("img/missing.png", {9, 9}, {}), picture("img/broken.png", {9, 9}, {}), whiteSquare});
      EXPECT_EQ(shot.at(100, 100), 0xFFFFFFU);
      // A picture that failed counts as dealt with, or the frame would stay incomplete for good.
      EXPECT_FALSE(canvas.isIncomplete());
    }
  });
  EXPECT_THAT(lines, testing::ElementsAre(HasSubstr("img/missing.png"), HasSubstr("img/broken.png")));
}

TEST_F(CanvasTest, ASlowPictureDoesNotHoldUpTheFrame) {
  // A pipe cannot be opened until someone writes to it.
  ASSERT_EQ(mkfifo((sandbox.folder / "img/slow.png").c_str(), 0600), 0);
  const Frame frame{black, {picture("img/slow.png", {9, 9}, {})}};
  canvas.present(frame);
  EXPECT_TRUE(canvas.isIncomplete());

  // Opening the pipe to write releases the waiting reader, which finds the end of the file at
  // once. Loading is then over, though there is no picture, and the frame counts as complete.
  sandbox.write("img/slow.png", "");
  EXPECT_TRUE(soon([&] { return !canvas.isLoading(); }));
  canvas.present(frame);
  EXPECT_FALSE(canvas.isIncomplete());
}

TEST_F(CanvasTest, TexturesAreKeptWithinTheBudgetUnlessTheyAreBeingShown) {
  TextureCache textures(window.renderer());
  const PackedBitmap texel(*Surface(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888)));
  std::string made;
  // With room for two, the first frame still makes a, b and c, because all three are shown. They
  // are found again in the second frame. While c alone is shown, a and b are surplus, so after d
  // the last frame still finds c but has to make a once more.
  for (const std::string frame : {"abc", "abc", "c", "c", "d", "ca"}) {
    textures.beginFrame(2);
    for (const char name : frame) {
      if (textures.find({name}) != nullptr) continue;
      textures.add({name}, texel);
      made += name;
    }
  }
  EXPECT_EQ(made, "abcda");
}

TEST_F(CanvasTest, TexturesMadeAheadTakeOnlyRoomThatNothingShownOrMadeAheadHolds) {
  TextureCache textures(window.renderer());
  const PackedBitmap texel(*Surface(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888)));
  const auto now = TextureCache::Clock::now();
  textures.beginFrame(3);
  textures.add("shown", texel);
  EXPECT_TRUE(textures.fillAhead("a", texel, 0, now));
  EXPECT_TRUE(textures.fillAhead("b", texel, 0, now));
  // The texture shown and the two made ahead fill the room of three, and none of them may be
  // pushed out for c.
  EXPECT_FALSE(textures.fillAhead("c", texel, 0, now));
  // Nothing is looked up in these frames, so "shown" is no longer in view. The two made ahead have
  // never been shown and still keep their room.
  for (int frame = 0; frame < 3; ++frame) textures.beginFrame(3);
  // Only the texture shown long ago makes way.
  EXPECT_TRUE(textures.fillAhead("c", texel, 0, now));
  // Now a, b and c were all made ahead and hold the whole room, so nothing can give way to d.
  EXPECT_FALSE(textures.fillAhead("d", texel, 0, now));
  EXPECT_EQ(textures.find("shown"), nullptr);
  for (const char* name : {"a", "b", "c"}) EXPECT_NE(textures.find(name), nullptr) << name;
}

TEST_F(CanvasTest, ATextureFilledABandAtATimeIsShownOnlyWhenFull) {
  // Every row has its own colour at the sides, so a band that is lost, repeated or out of place
  // changes the pixels.
  sandbox.writePicture("img/tall.png", 3, 70,
                       [](int x, int y) { return x == 1 ? opaqueWhite : 0xFF000000U | y; });
  PictureLoader pictures(sandbox.folder, densityFor(1));
  ASSERT_TRUE(pictures.await({"img/tall.png"}, PictureLoader::Clock::now() + std::chrono::minutes(1)));
  const PackedBitmap& tall = *pictures.find("img/tall.png");
  TextureCache textures(window.renderer());
  textures.beginFrame(1000);
  // A deadline that has passed lets one band of 32 rows through at each call.
  const auto passed = TextureCache::Clock::now();
  // The 70 rows go in as 32, 32 and 6, so the first two calls return null and the third the full
  // texture.
  EXPECT_EQ(textures.fill("tall", tall, 0, passed), nullptr);
  EXPECT_EQ(textures.fill("tall", tall, 0, passed), nullptr);
  // A texture that is half filled must not be found either, or it would be drawn with rows
  // missing.
  EXPECT_EQ(textures.find("tall"), nullptr);
  EXPECT_NE(textures.fill("tall", tall, 0, passed), nullptr);

  // Unpacking that stops after each band and takes up again where it stopped misses nothing.
  std::vector<Pixel> once;
  std::vector<Pixel> banded;
  // The result of the callback decides whether unpacking goes on: true runs through to the end,
  // false stops after the band just handed over.
  const auto into = [](std::vector<Pixel>& pixels, bool goesOn) {
    return [&pixels, goesOn](const Bitmap& band) {
      pixels.insert(pixels.end(), band.pixels.begin(), band.pixels.end());
      return goesOn;
    };
  };
  tall.unpack(70, into(once, true), {});
  // Each call returns the cursor from which the next has to start, and `isDone` tells when no rows
  // are left.
  for (PackedBitmap::Cursor next; !tall.isDone(next);) next = tall.unpack(32, into(banded, false), next);
  EXPECT_EQ(banded, once);
}

// At one pixel to the unit the plain files serve; after them come those of @3x, @2x and @4x, in this order.
TEST_F(CanvasTest, APictureWhoseFileIsMissingOrDamagedIsShownFromTheNearestDensityThatCanBeRead) {
  // Each density's file has a colour of its own, so the colour on the screen tells which file was
  // used.
  constexpr std::array<Pixel, 4> colors{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};
  struct Case {
    std::string name;
    std::vector<int> removed;  // By density, from the sparsest.
    std::vector<int> truncated;
    std::optional<int> shown;
  };
  // Every case has its own picture name, so nothing loaded for an earlier case can stand in. In
  // "both" the first file is gone and the second cut short, so the third is due, which is blue.
  const std::vector<Case> cases{{"removed", {0}, {}, 1},
                                {"truncated", {}, {0}, 1},
                                {"both", {0}, {1}, 2},
                                {"none", {0, 1, 2}, {3}, std::nullopt}};
  for (const Case& damage : cases) {
    const std::string path = "img/" + damage.name + ".png";
    for (int index = 0; index < 4; ++index) {
      const std::string file = densities.at(index).fileFor(path);
      sandbox.writePicture(file, 10 * (index + 1), 10 * (index + 1),
                           [&](int, int) { return colors.at(index); });
      if (std::ranges::count(damage.truncated, index) > 0)
        sandbox.write(file, sandbox.read(file).substr(0, sandbox.read(file).size() / 2));
      if (std::ranges::count(damage.removed, index) > 0) remove(sandbox.folder / file);
    }

    testing::internal::CaptureStderr();
    // The mark stays 40 by 40 whichever file is used, so its middle has that file's colour. If
    // none can be read, the black background remains.
    const Pixel seen = shoot({picture(path, {40, 40}, Transform::placing({100, 100}))}).at(100, 100);
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_EQ(seen, damage.shown ? colors.at(*damage.shown) & 0xFFFFFFU : 0) << damage.name;
    // One line, whatever the decoder has to say about the damage.
    std::string line = "corvalis: cannot load the picture " + path + " \\([^\n]+\\)";
    if (damage.shown) line += ", so " + densities.at(*damage.shown).fileFor(path) + " is shown in its place";
    // The expression has to match all that was written to the console, so a second line, even from
    // the decoder, fails the test.
    EXPECT_THAT(console, testing::MatchesRegex(line + "\n")) << damage.name;
  }
}

TEST_F(CanvasTest, TextStandsOnItsBaselineAndIsSharpWhenEnlarged) {
  for (const double scale : {1, 4}) {
    // Font size times scale is 80 in both rounds, so the letter should look the same on the
    // screen.
    const Font font{80 / scale};
    const Shot shot = shoot(
        {{Mark::Kind::Text, Transform::placing({}, 0, scale, scale), {}, white, "H", {0, 0, 1, 1}, font}});
    const int baseline = static_cast<int>(std::lround(font.ascent() * scale));
    // Column 10 runs through the left stem of the H. The row above the baseline must be fully
    // white and the next fully black; letters set at size 20 and then stretched by 4 would blur
    // that edge.
    EXPECT_EQ(blueOf(shot.at(10, baseline - 1)), 255) << scale;
    EXPECT_EQ(blueOf(shot.at(10, baseline)), 0) << scale;
  }
}

TEST(Typesetter, TheBuiltInMeasuresAreThoseOfTheFont) {
  const Sandbox sandbox;
  Typesetter typesetter(sandbox.folder);
  for (const Weight weight : {Weight::Regular, Weight::Bold}) {
    // Each character is set between others that neither kern nor join with it.
    const Font large{204.8, weight};
    for (char character = ' '; character <= '~'; ++character) {
      const std::string line{'|', character, '|'};
      // `widthOf` is checked against the real font at a large size, where an error in a single
      // character's width shows up as whole pixels.
      EXPECT_NEAR(typesetter.set(line, large).size().width, large.widthOf(line), 1.5) << line;
    }
    EXPECT_NEAR(typesetter.set("H", large).size().height, large.lineHeight(), 1.5);

    const std::string caption = "Two strands of DNA unwind, and each serves as a template (5' to 3').";
    for (const double scale : {1.0, 2.133, 3.375, 6.75}) {
      const Font font{12 * scale, weight};
      // Real setting comes out slightly narrower than `widthOf`, so the ratio is centred on 0.995
      // rather than 1. A ratio gives one tolerance for all sizes, from 12 to 81.
      EXPECT_NEAR(typesetter.set(caption, font).size().width / font.widthOf(caption), 0.995, 0.01) << scale;
    }
  }
}

}  // namespace
}  // namespace corvalis
