// The one mechanism by which every activity goes back.
#include "content/Lesson.h"
#include "engine/Rig.h"

namespace corvalis {
namespace {

// Drives a three-step lesson forwards and back on a simulated clock and checks what going back
// restores and what it cancels. The steps touch a counter, stacking order, pictures, tweens, a tap
// handler and the lock, so that leftovers show in the count, the drawn frame or the unlock times.
constexpr std::string_view captions[] = {"1", "2", "3"};

/// Step 1 unlocks while its picture still fades; step 2 changes all that can be changed; step 3 takes long.
struct Busy : Lesson {
  explicit Busy(const Context& given) : Lesson(given, captions, {360, 60}) {
    // Going back resets count before step 2 runs again; otherwise the second run would leave it at
    // 2.
    remember(count);
    addStep(&Busy::fade);
    addStep(&Busy::meddle);
    addStep(&Busy::linger);
  }

  void fade() { fadeIn(lower, {0, 1000}).then(unlock); }

  void meddle() {
    opacityAtStart = lower.alpha;
    ++count;
    lower.toFront();
    picture("img/newcomer.png", {9, 9}, {9, 9}, shown);
    tween(upper, {.x = upper.x + 10}, {0, 100});
  }

  void linger() {
    lock();
    onTap(upper, [] { ADD_FAILURE(); });
    tween(upper, {.y = 300}, {0, 5000}).then(unlock);
  }

  // Created before upper, so upper starts as the last child, an order that step 2 upsets with
  // toFront.
  Image& lower = picture("img/lower.png", {9, 9}, {50, 50});
  Image& upper = picture("img/upper.png", {9, 9}, {50, 50}, shown);
  int count = 0;
  double opacityAtStart = 0;
};

struct GoingBack : Rig {
  Busy& lesson = stage.add<Busy>(Context{stage, screen, random});
};

TEST_F(GoingBack, RestoresTheStepsStartAndLeavesNothingOfTheLaterStep) {
  stage.advance(501);
  lesson.nextStep();
  stage.advance(1000);
  stage.draw();
  const Frame first = platform.frame;
  lesson.nextStep();
  stage.advance(100);

  lesson.prevStep();
  EXPECT_EQ(lesson.opacityAtStart, 1) << "a running tween counts at its end value";
  EXPECT_EQ(lesson.count, 1);
  // Longer than step 3's 5000 ms tween, so one that survived would have moved upper by the time
  // the frames are compared.
  stage.advance(9000);
  tap(lesson.upper.position());
  stage.draw();
  EXPECT_EQ(platform.frame, first);

  lesson.prevStep();
  EXPECT_EQ(lesson.children().back().get(), &lesson.upper);
}

TEST_F(GoingBack, AnUnlockOutlastsItsStepButNotALaterLock) {
  std::vector<std::int64_t> unlocks;
  lesson.addListener(ContentEvent::UNLOCKNEXT,
                     {stage.watch(), [&] { unlocks.push_back(stage.timeline().now()); }});
  stage.advance(1);
  lesson.nextStep();
  stage.advance(1999);
  lesson.prevStep();
  lesson.nextStep();
  lesson.nextStep();
  stage.advance(9000);
  // The first fade unlocks at 1001, during step 2. Its replay from 2000 would unlock at 3000, but
  // step 3 locks at 2000 as well, which leaves only its own unlock at 2000 + 5000.
  EXPECT_THAT(unlocks, testing::ElementsAre(1001, 7000));
}

}  // namespace
}  // namespace corvalis
