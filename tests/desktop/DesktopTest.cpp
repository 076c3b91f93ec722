// The whole app in a window that is out of sight, driven by SDL's events. Its only picture is a backdrop.
#include <gmock/gmock.h>

#include "desktop/Desktop.h"
#include "desktop/Sandbox.h"
#include "desktop/Shot.h"
#include "learner/Walks.h"

namespace corvalis {
namespace {

// Runs a real Desktop on a temporary folder, pushes SDL events into its queue, then steps frames
// by hand and asks the navigator, the stage or a Shot what came of them. A pushed event does
// nothing until a later frame takes it up, so the checks run a frame first. Button positions come
// from a separate Learner, which walks the same screens in content units; they serve as window
// pixels because the window opens at contentSize.
constexpr Pixel backdrop = 0x20A040;

class DesktopTest : public testing::Test {
protected:
  DesktopTest() {
    // The override priority beats an audio driver named in the environment. The hint has to be set
    // before start() builds the app.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // The picture's pixels carry their own alpha, so the top byte must be 0xFF for an opaque
    // backdrop.
    sandbox.writePicture("img/background.png", 8, 8, [](int, int) { return 0xFF000000 | backdrop; });
    start();
  }

  void start() {
    desktop.reset();
    desktop.emplace(Desktop::Setup{sandbox.folder, sandbox.folder, contentSize});
    // Steps a second of app time per try until a frame returns false, so that a test begins with
    // the opening screen at rest.
    EXPECT_TRUE(soon([&] { return !desktop->runFrame(1000); }));
  }

  // SDL copies the event into its queue, so the parameter may end with this call.
  static void send(SDL_Event event) { SDL_PushEvent(&event); }
  static void sendToWindow(Uint8 what) {
    SDL_Event event{.type = SDL_WINDOWEVENT};
    event.window.event = what;
    send(event);
  }

  static void sendButton(Uint32 type, Point pixel, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{.type = type};
    event.button.button = button;
    // Fractions are cut off: 47.5 becomes pixel 47.
    event.button.x = static_cast<int>(pixel.x);
    event.button.y = static_cast<int>(pixel.y);
    send(event);
  }

  static void click(Point pixel, Uint8 button = SDL_BUTTON_LEFT) {
    // Both events are queued before a frame runs, so the app meets press and release together.
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) sendButton(type, pixel, button);
  }

  /// In content units.
  static Point topicButton() {
    Learner learner(contentSize);
    learner.waitForScene(topicScreen);
    return learner.placeOf("img/transcriptionButton.png");
  }

  /// In content units: the replication button, Learn, and NO on the instruction screen.
  static std::array<Point, 3> wayToNo() {
    Learner learner(contentSize);
    learner.waitForScene(topicScreen);
    // Has to be read before openMenu leads away from the topic screen.
    const Point topic = learner.placeOf("img/replicationButton.png");
    openMenu(learner, replication);
    const Point learn = learner.placeOf("img/learnButton.png");
    learner.tap(learn);
    learner.waitForScene(instructionScreen);
    return {topic, learn, learner.placeOf("img/NO.png")};
  }

  bool reaches(const std::string& scene) {
    const Navigator& navigator = desktop->app().navigator();
    // At most 100 frames of 100 ms, ten seconds of app time. The name alone is not enough: while
    // the navigator is still changing, a click meant for the new scene would come too early.
    for (int frame = 0; frame < 100; ++frame) {
      desktop->runFrame(100);
      if (navigator.sceneName() == scene && !navigator.isChanging()) return true;
    }
    return false;
  }

  double opacityOf(const std::string& picture) {
    // Stays 0 if no such picture is on the stage; if there are several, the last one visited
    // counts.
    double alpha = 0;
    desktop->app().stage().visit([&](Node& node) {
      if (const auto* image = dynamic_cast<const Image*>(&node); image != nullptr && image->path == picture)
        alpha = image->alpha;
    });
    return alpha;
  }

  bool isLeaving() {
    // A frame of no length takes up the queued events without letting time pass, so a change they
    // begin is still under way when asked about.
    desktop->runFrame(0);
    return desktop->app().navigator().isChanging();
  }

  // Declared before the app so that it is destroyed after it: the folder outlives whatever reads
  // from it.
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
  // Half the height halves the scale, so the content covers 240 of the 480 columns, with a bar of
  // 120 on either side: columns 120 to 359 show the picture.
  SDL_SetWindowSize(SDL_RenderGetWindow(desktop->window().renderer()), 480, 160);
  ASSERT_TRUE(desktop->runFrame(0));
  const Shot shot(desktop->window());
  for (const int x : {120, 359}) EXPECT_EQ(shot.at(x, 80), backdrop) << x;
  for (const int x : {0, 119, 360, 479}) EXPECT_EQ(shot.at(x, 80), 0x000033U) << x;

  // The same mapping for a touch: content point (100, 60) lies at window pixel (170, 30).
  click(topicButton() * 0.5 + Point{120, 0});
  EXPECT_TRUE(isLeaving());
}

TEST_F(DesktopTest, NoTimePassesWhileTheWindowIsMinimised) {
  sendToWindow(SDL_WINDOWEVENT_MINIMIZED);
  // This frame takes up the minimising, so the next one already finds the window out of sight.
  EXPECT_FALSE(desktop->runFrame(0));
  const std::int64_t before = desktop->app().stage().timeline().now();
  desktop->runFrame(100);
  EXPECT_EQ(desktop->app().stage().timeline().now(), before);

  sendToWindow(SDL_WINDOWEVENT_RESTORED);
  // Restoring calls for a redraw although no time passes. The clock then gains only the 100 ms of
  // the second frame, and the 100 ms spent minimised are not made up.
  EXPECT_TRUE(desktop->runFrame(0));
  EXPECT_FALSE(desktop->runFrame(100));
  EXPECT_EQ(desktop->app().stage().timeline().now(), before + 100);
}

// A finger held on the screen, or the mouse's button, may be let go where the window never hears of it.
TEST_F(DesktopTest, APressOnNoThatTheWindowInterruptsChoosesNo) {
  const auto [topic, learn, no] = wayToNo();
  for (const Uint8 interruption :
       {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_FOCUS_LOST}) {
    // A new app for each interruption, since the previous round ended on another screen. The
    // positions stay valid, as each app opens at the same size.
    start();
    click(topic);
    ASSERT_TRUE(reaches("scene03MenuScreen"));
    click(learn);
    ASSERT_TRUE(reaches(instructionScreen));
    // No release follows: the interruption alone must complete the choice.
    sendButton(SDL_MOUSEBUTTONDOWN, no);
    sendToWindow(interruption);
    sendToWindow(SDL_WINDOWEVENT_RESTORED);
    // The cast prints a number, where a Uint8 would come out as a character.
    EXPECT_TRUE(reaches("scene05LearnScreen")) << static_cast<int>(interruption);
  }
}

TEST_F(DesktopTest, APressOnATopicThatTheWindowInterruptsSpringsBackAndChoosesNothing) {
  const Point topic = wayToNo()[0];
  sendButton(SDL_MOUSEBUTTONDOWN, topic);
  desktop->runFrame(0);
  EXPECT_EQ(opacityOf("img/replicationButtonOver.png"), 1);
  sendToWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  desktop->runFrame(0);
  EXPECT_EQ(opacityOf("img/replicationButtonOver.png"), 0);
  // The late release finds no press to complete, so it must not choose the topic either.
  sendButton(SDL_MOUSEBUTTONUP, topic);
  EXPECT_FALSE(isLeaving());
}

TEST_F(DesktopTest, ClosingTheWindowEndsTheApp) {
  // Queued first, because run() keeps hold of the thread until the app ends.
  send({.type = SDL_QUIT});
  testing::internal::CaptureStdout();
  desktop->run();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "application exit\n");
}

// Not a DesktopTest, whose constructor would already start an app that has its font.
TEST(Desktop, DoesNotStartWithoutItsFont) {
  EXPECT_THAT([] { Desktop({.assets = "nowhere", .hiddenSize = contentSize}); },
              testing::ThrowsMessage<StartFailure>(testing::HasSubstr("cannot load the font")));
}

}  // namespace
}  // namespace corvalis
