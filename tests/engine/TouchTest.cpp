// Whom a touch reaches, and how pieces follow it.
#include "engine/Button.h"
#include "engine/Rig.h"

namespace corvalis {
namespace {

// Feeds touches straight into the stage and notes which nodes hear of them. A new touch is offered
// from the topmost node downwards until a handler returns true. A dragged piece or a Button then
// holds it until it ends, is cancelled by the system or is taken away by cancelTouch, and the
// tests differ mainly in which of these happens.
struct Touches : Rig {
  void feed(TouchPhase phase, Point at) { stage.touches().feed(phase, at); }

  void logTouches(Node& node, char name, bool handles) {
    actor.onTouch(node, [this, name, handles](const Touch& touch) {
      // Only the beginning is logged, so a tap adds at most one letter for each node.
      if (touch.phase == TouchPhase::Began) log += name;
      return handles;
    });
  }

  std::string log;
};

TEST_F(Touches, GoDownFromTheTopUntilHandledAndPassWhatIsNotShown) {
  logTouches(square(), 'a', true);
  logTouches(square(), 'b', true);
  // An alpha of `unseen` still takes touches, while 0 shuts out a node and, as with 'e', the
  // children of its group.
  logTouches(with(square(), {.alpha = unseen}), 'c', false);
  // A node without a handler lies above the others and holds nothing back.
  square();
  logTouches(with(square(), {.alpha = 0}), 'd', true);
  logTouches(with(actor.add<Group>(), {.alpha = 0}).add<Circle>(9, Point{}), 'e', true);
  // On the stage the circle's centre is at -100 + 200 * 0.5 = 0 and its radius is 10. The tap at
  // (9, 0) is inside; (9, 9) is about 12.7 away and hits only the squares. 'b' handles both, so
  // 'a' hears nothing.
  Group& scaled = with(actor.add<Group>(Point{-100, 0}), {.scale = 0.5});
  scaled.add<Circle>(20, Point{200, 0});
  logTouches(scaled, 'f', false);
  tap({9, 0});
  tap({9, 9});
  EXPECT_EQ(log,
            "fcb"
            "cb");
}

TEST_F(Touches, AHandlerMayRemoveEverythingInTheMiddleOfADispatch) {
  logTouches(square(), 'a', true);
  actor.onTouch(square(), [this](const Touch&) {
    actor.remove();
    // Returning false would pass the touch on to 'a', which has just been removed.
    return false;
  });
  feed(TouchPhase::Began, {});
  stage.advance(16);
  feed(TouchPhase::Ended, {5, 5});
  EXPECT_EQ(log, "");
}

TEST_F(Touches, AQuickHandKeepsAThinPieceHeldAtItsEdgeAndIgnoresOthersOnTheWay) {
  Node& tail = actor.add<Rectangle>(Size{66, 11}, Point{100, 200});
  Node& bystander = square({100, 100});
  Point droppedAt;
  actor.onDrag(tail, {.onDrop = [&](Point) { droppedAt = tail.position(); }});
  actor.onDrag(bystander, {});
  // The piece spans 194.5 to 205.5 in height, so this is barely inside. The finger holds it 5
  // above its centre, which is why letting go at 15 drops it at 20. No Moved comes between: the
  // lift itself must carry the piece.
  feed(TouchPhase::Began, {100, 195});
  feed(TouchPhase::Ended, {100, 15});
  EXPECT_EQ(droppedAt, (Point{100, 20}));
  EXPECT_EQ(bystander.position(), (Point{100, 100}));
}

TEST_F(Touches, AGlidingPieceStopsInTheHandAndACancelledTouchIsNotJudged) {
  Node& piece = square({100, 100});
  actor.onDrag(piece, {.onDrop = [](Point) { ADD_FAILURE(); }});
  actor.moveTo(piece, {200, 100}, {0, 1000});
  stage.advance(500);
  // Halfway through its glide the piece is at 150. Taking hold ends the glide, so the 500 ms that
  // follow must not move it on.
  feed(TouchPhase::Began, {150, 100});
  feed(TouchPhase::Moved, {150, 130});
  stage.advance(500);
  feed(TouchPhase::Cancelled, {150, 130});
  EXPECT_EQ(piece.position(), (Point{150, 130}));
}

TEST_F(Touches, ACancelReachesTheHeldPieceAloneAndNothingIsHeardOfTheLift) {
  Node& piece = square({0, 0});
  Node& bystander = square({200, 0});
  std::string heard;
  // With an onMove of its own the piece does not follow the finger.
  actor.onDrag(piece, {.onMove = [](Point) {},
                       .onDrop = [&](Point) { heard += "dropped "; },
                       .onCancel = [&] { heard += "piece "; }});
  actor.onTouch(bystander, [&](const Touch& touch) {
    if (touch.phase != TouchPhase::Moved) heard += "bystander ";
    return false;
  });
  for (const bool bySystem : {true, false}) {
    // The piece stays put, and the finger ends up over the bystander.
    feed(TouchPhase::Began, {0, 0});
    feed(TouchPhase::Moved, {200, 0});
    if (bySystem)
      feed(TouchPhase::Cancelled, {200, 0});
    else
      stage.touches().cancelTouch();
    // Were the touch still held, this lift would be heard as a drop.
    feed(TouchPhase::Ended, {0, 0});
  }
  EXPECT_EQ(heard, "piece piece ");
}

TEST_F(Touches, AHeldButtonSpringsBackWhenItsTouchIsTakenAwayAndActsIfItActsHoweverTheTouchEnds) {
  const auto isPressed = [this] {
    double alpha = 0;
    stage.visit([&alpha](Node& node) {
      if (const auto* image = dynamic_cast<const Image*>(&node);
          image != nullptr && image->path == "img/down.png")
        alpha = image->alpha;
    });
    return alpha == 1;
  };
  for (const bool actsAnywhere : {false, true}) {
    int actions = 0;
    // An action that leaves the scene takes the touch away from under the finger that chose it.
    const Callback leave = [&] {
      ++actions;
      // With actsAnywhere a cancel is itself a reason to act, so this call from inside the action
      // must not set off a second one.
      stage.touches().cancelTouch();
    };
    auto& button =
        actor.add<Button>(stage, ButtonLook{"b", "img/up.png", "img/down.png", {40, 40}}, Point{100, 100},
                          ButtonActions{.onRelease = leave, .actsAnywhere = actsAnywhere});
    feed(TouchPhase::Began, {100, 100});
    EXPECT_TRUE(isPressed());
    stage.touches().cancelTouch();
    EXPECT_FALSE(isPressed());
    feed(TouchPhase::Ended, {100, 100});
    // Losing the touch counts as a choice only with actsAnywhere, and the lift after it adds
    // nothing. The tap below then adds one in both cases.
    EXPECT_EQ(actions, actsAnywhere ? 1 : 0) << actsAnywhere;

    tap({100, 100});
    EXPECT_EQ(actions, actsAnywhere ? 2 : 1) << actsAnywhere;
    // Otherwise the next round's button would lie over this one, and isPressed would find two
    // pictures of the same name.
    button.remove();
  }
}

TEST_F(Touches, AFreeFingerPicksUpAPieceWithoutMakingItJump) {
  Node& piece = square({100, 100});
  actor.onDrag(piece, {});
  feed(TouchPhase::Began, {0, 100});
  feed(TouchPhase::Moved, {150, 100});
  // The finger meets the piece at its left edge, x = 90, which is 10 short of its centre. That
  // distance is kept, so a finger at 150 puts the centre near 160.
  EXPECT_NEAR(piece.x, 160, 3);
}

}  // namespace
}  // namespace corvalis
