// The engine's promises about time and lifetime.
#include "engine/Rig.h"

namespace corvalis {
namespace {

using Time = Rig;
using testing::ElementsAre;

// Steps the stage's clock by hand and checks where tweens, delays and their completions stand at
// exact times. The braces after a tween's target hold its delay and its duration in milliseconds.
// Completions belong to the actor and its turn, whereas the movement belongs to the node as well,
// and several tests tell the two apart.
TEST_F(Time, ChainedTweensEndAtTheSameMillisecondAtAnyFrameRate) {
  for (const int frame : {1, 16, 333, 5000}) {
    Node& node = square();
    const std::int64_t start = stage.timeline().now();
    std::vector<std::int64_t> ends;
    const auto record = [&] { ends.push_back(stage.timeline().now() - start); };
    actor.after(700).then(record);
    actor.tween(node, {.x = 0.1}, {100, 333}).then(record).then([&] {
      actor.tween(node, {.x = 0.7}, {1, 500}).then(record);
    });
    for (int time = 0; time < 1000; time += frame) stage.advance(frame);
    // The first tween ends at 100 + 333 = 433, and the one it starts at 433 + 1 + 500 = 934, with
    // the plain delay at 700 between them. Even a single frame of 5000 must run them in this
    // order, each seeing its own time on the clock.
    EXPECT_THAT(ends, ElementsAre(433, 700, 934)) << frame;
    EXPECT_EQ(node.x, 0.7) << frame;
  }
}

TEST_F(Time, TheTweenThatStartedMovingLaterKeepsTheProperty) {
  Node& node = square();
  bool hasCompleted = false;
  actor.tween(node, {.x = 0}, {500, 100});
  actor.tween(node, {.x = 100, .y = 100}, {0, 1000}).then([&] { hasCompleted = true; });
  EXPECT_EQ(stage.timeline().destinationOf(node).position(), (Point{0, 100}));
  stage.advance(550);
  // The second tween carries x to 50 by time 500. There the first begins to move and takes x over,
  // going from 50 to 0 in 100 ms, so it is at 25 halfway. The second keeps y, and still completes.
  EXPECT_DOUBLE_EQ(node.x, 25);
  stage.advance(450);
  EXPECT_EQ(node.position(), (Point{0, 100}));
  EXPECT_TRUE(hasCompleted);
}

TEST_F(Time, ATweenFromGivenValuesWaitsThere) {
  Node& node = square({10, 20});
  actor.tweenFrom(node, {.at = Point{110, 0}, .scale = 0.5}, {500, 1000});
  stage.advance(499);
  EXPECT_EQ(node.position(), (Point{110, 0}));
  // 499 + 1001 = 1500, the delay and the duration together. The tween ends at the values the node
  // had of its own.
  stage.advance(1001);
  EXPECT_EQ(node.position(), (Point{10, 20}));
  EXPECT_EQ(node.yScale, 1);
}

TEST_F(Time, ATweenOutlastsItsTurnButItsCompletionDoesNot) {
  Node& node = square();
  actor.tween(node, {.x = 5}, {0, 100}).then([] { ADD_FAILURE(); });
  actor.beginTurn();
  stage.advance(100);
  EXPECT_EQ(node.x, 5);
}

TEST_F(Time, ACompletionMayRemoveItsOwnOwner) {
  Node& outsider = stage.add<Rectangle>(Size{1, 1}, Point{});
  actor.after(50).then([this] {
    actor.remove();
    actor.after(1).then([] { ADD_FAILURE(); });
  });
  // The node hangs on the stage and survives, but the tween is the actor's: it stops at 50, when
  // the actor goes.
  actor.tween(outsider, {.x = 100}, {0, 100}).then([] { ADD_FAILURE(); });
  stage.advance(200);
  EXPECT_EQ(outsider.x, 50);
  EXPECT_TRUE(stage.timeline().isIdle());
}

TEST_F(Time, AFrameInWhichNothingChangedIsNotDrawn) {
  actor.tween(square({50, 50}), {.x = 60}, {100, 100});
  std::vector<bool> drawn;
  // Draws at 0, 100, 200 and 300. At 100 the delay has just run out and nothing has moved; at 200
  // the square has arrived; at 300 it rests.
  for (int frame = 0; frame < 4; ++frame, stage.advance(100)) drawn.push_back(stage.draw());
  EXPECT_THAT(drawn, ElementsAre(true, false, true, false));
}

}  // namespace
}  // namespace corvalis
