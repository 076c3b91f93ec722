/*
 * Leads the learner through whole sections of the app, from the topic screen to a lesson, exercise
 * or test and on to its end. The openers expect the topic screen to come up and return once the
 * wanted scene is in place; the functions that watch, work or answer take over from there.
 * Exercises and questions share `workUntil`, which alternates between making a move and letting
 * things settle until its condition holds. Progress is read from the learner's app each time, so
 * nothing is kept here between calls.
 */
#include "learner/Walks.h"

#include "learner/Moves.h"

namespace corvalis {
namespace {

/// Makes moves, each with a note, until `isDone`.
void workUntil(Learner& learner, const std::string& name, const std::function<bool()>& isDone,
               const Callback& move) {
  constexpr int patience = 30;
  learner.settle();
  // Reset so that a failure does not name something sought in an earlier step.
  learner.lookingFor = "nothing yet";
  for (int moves = 0; !isDone(); ++moves) {
    // After thirty moves without success the walk gives up, which keeps a move that has no effect
    // from being repeated for ever.
    if (moves == patience)
      throw learner.givesUp("a way on from step " + name + ", last for " + learner.lookingFor);
    // The first move is noted under the plain name and later ones with a count: 04, 04+1, 04+2.
    learner.note(moves == 0 ? name : name + "+" + std::to_string(moves));
    move();
    learner.settle();
  }
}

void waitForChange(Learner& learner) {
  // A copy, because `scene` returns a reference that could otherwise change along with the scene
  // and hide the difference.
  const std::string present = learner.scene();
  learner.waitUntil("the scene to change",
                    [&] { return learner.app.navigator().isChanging() || learner.scene() != present; });
}

}  // namespace

const Topic& topicOf(const Learner& learner, int topic) {
  return learner.topics.at(static_cast<std::size_t>(topic - 1));
}

void openMenu(Learner& learner, int topic) {
  learner.waitForScene(topicScreen);
  learner.tap(learner.placeOf(topicOf(learner, topic).pictures + "Button.png"));
  learner.waitForScene(topicOf(learner, topic).menuScene());
}

void openLesson(Learner& learner, int topic, bool isSpaced) {
  openMenu(learner, topic);
  learner.tap("img/learnButton.png");
  learner.waitForScene(instructionScreen);
  learner.tap(isSpaced ? "img/YES.png" : "img/NO.png");
  learner.waitForScene(topicOf(learner, topic).lessonScene());
}

void openExercise(Learner& learner, int topic) {
  openMenu(learner, topic);
  learner.tap("img/interactButton.png");
  learner.waitForScene(topicOf(learner, topic).exerciseScene());
}

void openTest(Learner& learner, int topic) {
  openMenu(learner, topic);
  learner.tap("img/testButton.png");
  learner.waitForScene(topicOf(learner, topic).testScene());
}

void chooseFromMenuBar(Learner& learner, MenuItem item) {
  learner.tap("img/mainMenuButton.png");
  // Entries are 33 apart and the first lies 62.5 below the top, so an item with the value 2 is
  // tapped at 128.5.
  learner.tap({learner.screen().left + 31, learner.screen().top + 62.5 + 33 * static_cast<int>(item)});
}

void tapNext(Learner& learner) {
  learner.tap({learner.screen().right - 24, learner.screen().bottom - 37});
}

void tapPrev(Learner& learner) {
  learner.tap({learner.screen().left + 24, learner.screen().bottom - 37});
}

// The End button is looked at in place of the arrow when it is shown. Only full opacity counts, so
// a button that is fading or absent means no.
bool canGoOn(Learner& learner) {
  return learner.opacityOf(learner.sees("img/End.png") ? "img/End.png" : "img/arrowRight.png") == 1;
}

bool canGoBack(Learner& learner) {
  return learner.opacityOf("img/arrowLeft.png") == 1;
}

// Waits for Next to unlock, then allows the step eight more seconds to come to rest. A step that
// is still moving after that counts as watched.
void watchStep(Learner& learner) {
  learner.waitUntil("Next to unlock", [&] { return canGoOn(learner); });
  // Not `settle`: a hint arrow may bounce for ever.
  const std::int64_t longEnough = learner.now() + 8000;
  learner.waitUntil("the step to end",
                    [&] { return learner.app.stage().timeline().isIdle() || learner.now() >= longEnough; });
  learner.note(numbered(learner.step()));
}

// The present step is watched first, so a target at or below it taps nothing. After each tap the
// step must have risen by exactly one, which catches a tap that was not taken.
void watchLessonUpTo(Learner& learner, int step) {
  watchStep(learner);
  for (int next = learner.step() + 1; next <= step; ++next) {
    tapNext(learner);
    watchStep(learner);
    if (learner.step() != next) throw learner.givesUp("step " + std::to_string(next) + " after Next");
  }
}

void finishLesson(Learner& learner) {
  // Lesson steps are counted from 0, so the last is one less than the count. A lesson must be on
  // the stage, since the result of `find` is used directly.
  watchLessonUpTo(learner, learner.find<Lesson>()->stepCount() - 1);
  tapNext(learner);
  waitForChange(learner);
}

void moveInExercise(Learner& learner, int topic) {
  constexpr std::array moves{moveInReplication, moveInTranscription, moveInTranslation};
  moves.at(static_cast<std::size_t>(topic - 1))(learner, learner.step());
}

void doExerciseUpTo(Learner& learner, int topic, int step) {
  for (learner.settle(); learner.step() < step;) {
    const int present = learner.step();
    // Done means that the step is different, not higher. A move may tap Prev to fetch a piece that
    // is out of reach, and the loop then works through the earlier step again.
    workUntil(
        learner, numbered(present), [&] { return learner.step() != present; },
        [&] { moveInExercise(learner, topic); });
  }
}

void finishExercise(Learner& learner, int topic) {
  // Unlike in a lesson, the walk goes up to the full step count, and it is there that End is
  // tapped.
  doExerciseUpTo(learner, topic, learner.find<Exercise>()->stepCount());
  learner.note(numbered(learner.step()));
  learner.tap("img/End.png");
  waitForChange(learner);
}

void answerQuestion(Learner& learner, int topic, int number, int mistakes) {
  // Mistakes come first because `errInQuestion` needs a question that has had no right move yet.
  for (int made = 0; made < mistakes; ++made) {
    learner.settle();
    if (made == 0) learner.note(numbered(number) + "-asked");
    errInQuestion(learner, topic, number);
    // Before a wrong piece sets out for home.
    learner.wait(380);
    learner.note(numbered(number) + "-mistake");
  }
  workUntil(
      learner, numbered(number), [&] { return canGoOn(learner); },
      [&] { moveInQuestion(learner, topic, number); });
  learner.note(numbered(number) + "-solved");
}

// Expects the test to be at its first question, and leaves the requested one unanswered.
void reachQuestion(Learner& learner, int topic, int number) {
  for (int before = 1; before < number; ++before) {
    answerQuestion(learner, topic, before);
    tapNext(learner);
  }
}

void finishTest(Learner& learner, int topic, int first, int mistakes) {
  // `first` must be the question now on the screen, since the numbers only select the answers.
  for (int number = first; number <= static_cast<int>(topicOf(learner, topic).questions.size()); ++number) {
    answerQuestion(learner, topic, number, mistakes);
    tapNext(learner);
  }
  learner.waitForScene(finalScreen);
}

// Pads to two digits, so that names sort in order: 7 becomes 07 and 12 stays 12.
std::string numbered(int number) {
  return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace corvalis
