// The whole app in a window that is out of sight, driven by SDL's events. Its only picture is a backdrop.
#include <gmock/gmock.h>

#include "desktop/Desktop.h"
#include "desktop/Sandbox.h"
#include "desktop/Shot.h"
#include "learner/Walks.h"

namespace corvalis {
namespace {

constexpr Pixel backdrop = 0x20A040;

class DesktopTest : public testing::Test {
protected:
  DesktopTest() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    sandbox.writePicture("img/background.png", 8, 8, [](int, int) { return 0xFF000000 | backdrop; });
    desktop.emplace(Desktop::Setup{sandbox.folder, sandbox.folder, contentSize});
    EXPECT_TRUE(soon([&] { return !desktop->runFrame(1000); }));
  }

  static void send(SDL_Event event) { SDL_PushEvent(&event); }
  static void sendToWindow(Uint8 what) {
    SDL_Event event{.type = SDL_WINDOWEVENT};
    event.window.event = what;
    send(event);
  }

  static void click(Point pixel, Uint8 button = SDL_BUTTON_LEFT) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{.type = type};
      event.button.button = button;
      event.button.x = static_cast<int>(pixel.x);
      event.button.y = static_cast<int>(pixel.y);
      send(event);
    }
  }

  /// In content units.
  static Point topicButton() {
    Learner learner(contentSize);
    learner.waitForScene(topicScreen);
    return learner.placeOf("img/transcriptionButton.png");
  }

  bool isLeaving() {
    desktop->runFrame(0);
    return desktop->app().navigator().isChanging();
  }

  Sandbox sandbox;
  std::optional<Desktop> desktop;
};

TEST_F(DesktopTest, OnlyTheLeftButtonTouches) {
  click(topicButton(), SDL_BUTTON_RIGHT);
  EXPECT_FALSE(isLeaving());
  click(topicButton());
  EXPECT_TRUE(isLeaving());
}

TEST_F(DesktopTest, AResizedWindowShowsTheSameAreaBetweenBarsAndTouchesFollow) {
  SDL_SetWindowSize(SDL_RenderGetWindow(desktop->window().renderer()), 480, 160);
  ASSERT_TRUE(desktop->runFrame(0));
  const Shot shot(desktop->window());
  for (const int x : {120, 359}) EXPECT_EQ(shot.at(x, 80), backdrop) << x;
  for (const int x : {0, 119, 360, 479}) EXPECT_EQ(shot.at(x, 80), 0x000033U) << x;

  click(topicButton() * 0.5 + Point{120, 0});
  EXPECT_TRUE(isLeaving());
}

TEST_F(DesktopTest, NoTimePassesWhileTheWindowIsMinimised) {
  sendToWindow(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_FALSE(desktop->runFrame(0));
  const std::int64_t before = desktop->app().stage().timeline().now();
  desktop->runFrame(100);
  EXPECT_EQ(desktop->app().stage().timeline().now(), before);

  sendToWindow(SDL_WINDOWEVENT_RESTORED);
  EXPECT_TRUE(desktop->runFrame(0));
  EXPECT_FALSE(desktop->runFrame(100));
  EXPECT_EQ(desktop->app().stage().timeline().now(), before + 100);
}

TEST_F(DesktopTest, ClosingTheWindowEndsTheApp) {
  send({.type = SDL_QUIT});
  testing::internal::CaptureStdout();
  desktop->run();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "application exit\n");
}

TEST(Desktop, DoesNotStartWithoutItsFont) {
  EXPECT_THAT([] { Desktop({.assets = "nowhere", .hiddenSize = contentSize}); },
              testing::ThrowsMessage<StartFailure>(testing::HasSubstr("cannot load the font")));
}

}  // namespace
}  // namespace corvalis
