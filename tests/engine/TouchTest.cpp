// Whom a touch reaches, and how pieces follow it.
#include "engine/Rig.h"

namespace corvalis {
namespace {

struct Touches : Rig {
  void feed(TouchPhase phase, Point at) { stage.touches().feed(phase, at); }

  void logTouches(Node& node, char name, bool handles) {
    actor.onTouch(node, [this, name, handles](const Touch& touch) {
      if (touch.phase == TouchPhase::Began) log += name;
      return handles;
    });
  }

  std::string log;
};

TEST_F(Touches, GoDownFromTheTopUntilHandledAndPassWhatIsNotShown) {
  logTouches(square(), 'a', true);
  logTouches(square(), 'b', true);
  logTouches(with(square(), {.alpha = unseen}), 'c', false);
  square();
  logTouches(with(square(), {.alpha = 0}), 'd', true);
  logTouches(with(actor.add<Group>(), {.alpha = 0}).add<Circle>(9, Point{}), 'e', true);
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
  feed(TouchPhase::Began, {150, 100});
  feed(TouchPhase::Moved, {150, 130});
  stage.advance(500);
  feed(TouchPhase::Cancelled, {150, 130});
  EXPECT_EQ(piece.position(), (Point{150, 130}));
}

TEST_F(Touches, AFreeFingerPicksUpAPieceWithoutMakingItJump) {
  Node& piece = square({100, 100});
  actor.onDrag(piece, {});
  feed(TouchPhase::Began, {0, 100});
  feed(TouchPhase::Moved, {150, 100});
  EXPECT_NEAR(piece.x, 160, 3);
}

}  // namespace
}  // namespace corvalis
