// How the content lies on displays of all shapes, and how time passes between frames.
#include <gmock/gmock.h>

#include "content/Screen.h"
#include "platform/Density.h"
#include "platform/FrameClock.h"

namespace corvalis {
namespace {

TEST(Display, TheScreenFollowsItsShapeButNeverOutgrowsTheBackdrop) {
  const struct {
    Size pixels;
    // The inset is in pixels: at 1704 by 960 the scale is 3, so 90 takes 30 units off a spill of
    // 44 and leaves 14.
    double inset, left, top;
    bool endsShortOfSides;
  } cases[] = {
      {{960, 640}, 0, 0, 0, false},     {{1024, 768}, 0, 0, -20, false},  {{1920, 1080}, 0, -44.44, 0, false},
      {{2400, 1080}, 0, -45, 0, true},  {{1280, 1024}, 0, 0, -20, false}, {{2080, 960}, 141, -45, 0, true},
      {{1704, 960}, 90, -14, 0, false},
  };
  // At 2400 by 1080 the scale is 1080 / 320 = 3.375, which would spill 115.56 units over each
  // side; the backdrop stops it at 45.
  for (const auto& [pixels, inset, left, top, endsShortOfSides] : cases) {
    EXPECT_EQ(Viewport(pixels, inset).endsShortOfSides(), endsShortOfSides) << pixels.width;
    const Screen screen{Viewport(pixels, inset)};
    EXPECT_NEAR(screen.left, left, 0.01) << pixels.width;
    EXPECT_NEAR(screen.right, 480 - left, 0.01) << pixels.width;
    EXPECT_NEAR(screen.top, top, 0.01) << pixels.width;
    EXPECT_NEAR(screen.bottom, 320 - top, 0.01) << pixels.width;
  }
}

TEST(Display, TouchesStayInTheVisibleAreaWhichSurvivesAResize) {
  Viewport viewport({2560, 1280});
  EXPECT_EQ(viewport.toContent({0, 640}), (Point{-45, 160}));
  // The 570 units across now set the scale, 1140 / 570 = 2, leaving bars of (1000 - 640) / 2 = 180
  // pixels above and below. So y 200 maps to 10, and y 0, inside a bar, is clamped to 0.
  viewport.resize({1140, 1000});
  EXPECT_EQ(viewport.visibleArea(), (Box{-45, 0, 525, 320}));
  EXPECT_EQ(viewport.toContent({90, 200}), (Point{0, 10}));
  EXPECT_EQ(viewport.toContent({90, 0}), (Point{0, 0}));
}

TEST(Display, EachScaleIsServedByPicturesAtLeastAsDense) {
  // The number in a file's name doesn't rank its density: @3x serves smaller scales than @2x.
  const std::pair<double, const char*> cases[] = {{1.49, "a.png"}, {1.5, "a@3x.png"},  {1.99, "a@3x.png"},
                                                  {2, "a@2x.png"}, {3.99, "a@2x.png"}, {4, "a@4x.png"}};
  for (const auto& [scale, file] : cases) {
    EXPECT_EQ(densityFor(scale).fileFor("a.png"), file);
    EXPECT_GE(densityFor(scale).pixelsPerUnit, scale);
  }
}

TEST(FrameClock, TimeDoesNotJumpAfterASuspension) {
  FrameClock clock;
  std::vector<int> steps;
  // The first reading has nothing to count from and gives 0. The long gap gives 0 too, but still
  // moves the clock on, so the next step is 17.
  for (const int reading : {9000, 9016, 9116, 600'000, 600'017}) steps.push_back(clock.elapsedUntil(reading));
  EXPECT_THAT(steps, testing::ElementsAre(0, 16, 100, 0, 17));
}

}  // namespace
}  // namespace corvalis
