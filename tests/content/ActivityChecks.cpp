/*
 * Drives a simulated learner through lessons and exercises on a virtual clock and holds what she
 * meets against expectations. The signal checks hook a log into the running activity and empty it
 * once a step. The going-back checks take a frame of a settled step, go one step on and back, and
 * compare the two frames as text. Playing through hangs the caption checks on the learner's notes,
 * so these must be set before the walk begins. The walks that finish an activity end by waiting
 * for the topic's menu.
 */
#include "content/ActivityChecks.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace corvalis {
namespace {

using testing::Contains;
using testing::IsEmpty;

std::string nameOf(const Mark& mark) {
  return mark.content.empty() ? "shape" : mark.content;
}

/// One line for each mark, to a tenth of a unit and a hundredth of opacity.
std::vector<std::string> described(const Frame& frame, const std::set<std::string>& ignored) {
  std::vector<std::string> lines;
  for (const Mark& mark : frame.marks) {
    if (ignored.contains(nameOf(mark))) continue;
    const Box box = mark.transform(mark.box);
    std::string line = nameOf(mark);
    // Rounding to whole tenths hides tiny drift: a left edge of 12.34 is written as 123, and an
    // alpha of 0.5, scaled by ten twice, as 50.
    for (const double figure : {box.left, box.top, box.right, box.bottom, mark.color.alpha * 10}) {
      line += " " + std::to_string(std::lround(figure * 10));
    }
    lines.push_back(line);
  }
  // Marks come in drawing order, so sorting the lines makes frames that differ only in stacking
  // equal.
  if (ignored.contains("order")) std::sort(lines.begin(), lines.end());
  return lines;
}

void expectAlike(const Frame& first, const Frame& again, int step, Differences differences) {
  // Works on the by-value copy, since merge moves entries out of the set for step 0, which the
  // caller needs again for its next step. With {0: shape, 3: order}, step 3 ignores both.
  differences[step].merge(differences[0]);
  const auto joined = [&](const Frame& frame) {
    std::string all;
    for (const std::string& line : described(frame, differences[step])) all += line + "\n";
    return all;
  };
  EXPECT_EQ(joined(first), joined(again)) << "after going back to step " << step;
}

void checkCaptionsOnTheWay(Learner& learner) {
  learner.onNote = [&learner](const std::string& name) {
    EXPECT_THAT(learner.overflowingTexts(), IsEmpty()) << "step " << name;
    const bool isLast = learner.step() == learner.find<Activity>()->stepCount();
    EXPECT_TRUE(isLast || !learner.find<Text>()->text().empty()) << "step " << name;
  };
}

void expectDoneAndBackAtMenu(Learner& learner, int topic, const std::string& activity) {
  learner.waitForScene(topicOf(learner, topic).menuScene());
  EXPECT_THAT(learner.platform.analytics,
              Contains(topicOf(learner, topic).category + " " + activity + "_Done").Times(1));
}

}  // namespace

SignalLog::SignalLog(Learner& learner) : learner_(learner), since_(learner.now()), last_(since_) {
  // The order must match the values of ContentEvent, because the index is cast to the event below.
  constexpr std::array names{"UNLOCKNEXT",    "LOCKNEXT",      "UNLOCKPREV", "LOCKPREV",
                             "SHOWENDBUTTON", "HIDEENDBUTTON", "LEARNFINISH"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto write = [this, name = std::string(names.at(i))] {
      // A time is written only when the clock has moved since the last signal, so signals of the
      // same millisecond share one. It counts from since_, not from the signal before.
      if (std::exchange(last_, learner_.now()) != learner_.now())
        log_ += " @" + std::to_string(last_ - since_);
      log_ += " " + name;
    };
    learner.find<Activity>()->addListener(static_cast<ContentEvent>(i), {life_.watch(), write});
  }
}

std::string SignalLog::take() {
  since_ = last_ = learner_.now();
  // Each entry starts with a space, so the first character is dropped; on an empty log the erase
  // does nothing.
  return std::exchange(log_, "").erase(0, 1);
}

std::string lockedFor(int milliseconds) {
  return "LOCKNEXT LOCKPREV @" + std::to_string(milliseconds) + " UNLOCKNEXT UNLOCKPREV";
}

std::string openingOf(int milliseconds) {
  // Times count from the log's start, and the lock itself comes at 1, so 3000 gives "@3001" for
  // the unlock. The back arrow stays locked.
  return "@1 LOCKNEXT LOCKPREV @" + std::to_string(milliseconds + 1) + " UNLOCKNEXT";
}

void expectLessonSignals(int topic, const std::vector<std::string>& steps) {
  Learner learner;
  openLesson(learner, topic);
  ASSERT_EQ(learner.find<Lesson>()->stepCount(), static_cast<int>(steps.size()));
  SignalLog log(learner);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (i > 0) tapNext(learner);
    // The last step is not watched to its end, so its entry holds only what the tap itself set
    // off.
    if (i + 1 < steps.size()) watchStep(learner);
    EXPECT_EQ(log.take(), steps[i]) << "step " << i + 1;
  }
}

void expectLessonGoesBack(int topic, Size display, const Differences& differences) {
  Learner learner(display);
  learner.frameLength = 100;
  openLesson(learner, topic);
  watchStep(learner);
  for (int step = 1; step + 1 < learner.find<Lesson>()->stepCount(); ++step) {
    const Frame first = learner.frame();
    watchLessonUpTo(learner, step + 1);
    tapPrev(learner);
    watchStep(learner);
    ASSERT_EQ(learner.step(), step);
    expectAlike(first, learner.frame(), step, differences);
    // Leaves her on the next step, whose frame the next round takes as its reference.
    watchLessonUpTo(learner, step + 1);
  }
  finishLesson(learner);
  expectDoneAndBackAtMenu(learner, topic, "Learn");
}

void expectExerciseGoesBack(int topic, Size display, const Differences& differences) {
  Learner learner(display);
  learner.frameLength = 100;
  openExercise(learner, topic);
  for (learner.settle(); learner.step() < learner.find<Exercise>()->stepCount();) {
    const int step = learner.step();
    const Frame first = learner.frame();
    doExerciseUpTo(learner, topic, step + 1);
    tapPrev(learner);
    learner.settle();
    ASSERT_EQ(learner.step(), step);
    expectAlike(first, learner.frame(), step, differences);
    doExerciseUpTo(learner, topic, step + 1);
  }
  finishExercise(learner, topic);
  expectDoneAndBackAtMenu(learner, topic, "Interaction");
}

void watchLessonStepsOnEveryDisplay(int topic, int first, int last, int frameLength,
                                    const std::function<void(Learner&, Size display)>& look) {
  for (const Size display : displays::all) {
    Learner learner(display);
    learner.frameLength = frameLength;
    openLesson(learner, topic);
    // The tap in the loop enters `first`, so it must be at least 2: a lesson already opens at step
    // 1.
    watchLessonUpTo(learner, first - 1);
    for (int step = first; step <= last; ++step) {
      tapNext(learner);
      while (!canGoBack(learner)) {
        learner.wait(frameLength);
        look(learner, display);
      }
    }
  }
}

void expectLessonPlaysThrough(int topic, Size display) {
  Learner learner(display);
  learner.frameLength = 100;
  openLesson(learner, topic);
  checkCaptionsOnTheWay(learner);
  finishLesson(learner);
  expectDoneAndBackAtMenu(learner, topic, "Learn");
}

void expectExercisePlaysThrough(int topic, Size display) {
  Learner learner(display);
  learner.frameLength = 100;
  openExercise(learner, topic);
  checkCaptionsOnTheWay(learner);
  finishExercise(learner, topic);
  expectDoneAndBackAtMenu(learner, topic, "Interaction");
}

void expectChromosome11LiftedOutOfItsPair(Learner& learner) {
  constexpr const char* closeUp = "img/chromosome11.png";
  std::optional<Point> whereItAppears;
  while (!canGoBack(learner)) {
    learner.wait(50);
    const std::vector<Sight> sights = learner.sightsOf(closeUp);
    if (sights.empty() || sights.at(0).opacity == 0) continue;
    if (!whereItAppears) whereItAppears = learner.placeOf(closeUp);
    if (sights.at(0).opacity < 1) {
      // While it is still fading in, the close-up may not move.
      ASSERT_EQ(learner.placeOf(closeUp), *whereItAppears);
    }
    if (learner.placeOf(closeUp) != *whereItAppears) {
      ASSERT_FALSE(learner.sees("img/chromosomes.png"));
    }
  }
  // Without this, a close-up that never showed would pass the loop unchecked.
  ASSERT_TRUE(whereItAppears);
  EXPECT_EQ(*whereItAppears, learner.screen().fromCenter(151.5, -72));
}

void expectChromosome11GrowsOnlyOnceTheSetHasGone(Learner& learner) {
  constexpr const char* chromosome = "img/chromosome11.png";
  const double inTheSet = 199 * 0.22;
  bool hasGrown = false;
  while (!canGoBack(learner)) {
    learner.wait(20);
    const std::vector<Sight> sights = learner.sightsOf(chromosome);
    // Growth counts from 1.2 times its height in the set: 199 * 0.22 is 43.78, so frames below
    // about 52.5 are skipped.
    if (sights.empty() || sights.front().box.height() < 1.2 * inTheSet) continue;
    hasGrown = true;
    for (const char* set : {"img/chromosomesLifted.png", "img/autosomes.png", "img/sexCHromosomes.png"})
      ASSERT_FALSE(learner.sees(set)) << set << " at " << learner.now();
  }
  EXPECT_TRUE(hasGrown);
}

}  // namespace corvalis
