/*
 * Supplies the tiny lesson, exercise and question that stand in for real content, and the helpers
 * that walk through them. withSmallTopics() puts their factories into each topic, and the app
 * builds the content from these when an activity opens. Steps run in the order in which the
 * constructors add them, beside the captions. Steps lock the arrows while something moves or until
 * the piece is handled.
 */
#include "scenes/SmallTopics.h"

namespace corvalis {
namespace {

constexpr std::string_view captions[] = {"first", "second", "third"};

class SmallLesson : public Lesson {
public:
  explicit SmallLesson(const Context& given) : Lesson(given, captions, {360, 60}) {
    addStep(&SmallLesson::appear);
    addStep(&SmallLesson::move);
    addStep(&SmallLesson::dispatch, ContentEvent::SHOWENDBUTTON);
    addStep(&SmallLesson::dispatch, ContentEvent::LEARNFINISH);
  }

private:
  // Without this forwarder, &SmallLesson::dispatch would be a pointer to a base class's member,
  // unlike the other steps given to addStep().
  void dispatch(ContentEvent event) { Lesson::dispatch(event); }

  void appear() {
    lock();
    fadeIn(image, {0, 1000}).then(unlock);
  }

  void move() {
    if (isRevisited()) dispatch(ContentEvent::HIDEENDBUTTON);
    lock();
    // The goal is reckoned from where the piece is now, 200 + 100 = 300, so the piece must be back
    // home before this step runs again.
    tween(image, {.x = image.x + 100}, {0, 1000}).then(unlock);
  }

  Image& image = picture(piece, {40, 40}, pieceHome);
};

class SmallExercise : public Exercise {
public:
  explicit SmallExercise(const Context& given) : Exercise(given, captions, {360, 58}) {
    addStep(&SmallExercise::tapIt);
    addStep(&SmallExercise::dragIt);
    addStep(&SmallExercise::end);
  }

private:
  void tapIt() {
    lock();
    onTap(image, nextStep);
  }

  void dragIt() {
    lock();
    after(500).then(unlock);
    onDrag(image, {.onDrop = [this](Point) { nextStep(); }});
  }

  void end() { dispatch(ContentEvent::LEARNFINISH); }

  Image& image = picture(piece, {40, 40}, pieceHome, shown);
};

struct SmallQuestion : Question {
  explicit SmallQuestion(const Context& given) : Question(given, {"Which?"}, Ladder::FourStep) {
    onTap(picture(piece, {40, 40}, pieceHome, shown), [this] { solve(); });
    onTap(circle(20, partlyRightSpot, amber, shown), [this] {
      // The mistake is what lowers the score from 1 to 0.6.
      countMistake();
      solve();
    });
  }
};

}  // namespace

Learner::Setup withSmallTopics(DeviceInfo device) {
  Learner::Setup setup{.device = std::move(device)};
  for (Topic& topic : setup.topics) {
    topic.makeLesson = make<SmallLesson>;
    topic.makeExercise = make<SmallExercise>;
    // assign() replaces the topic's own questions, so exactly ten remain.
    topic.questions.assign(10, make<SmallQuestion>);
  }
  return setup;
}

void doSmallExercise(Learner& learner) {
  learner.tap(piece);
  learner.drag(pieceHome, partlyRightSpot);
  learner.settle();
}

void takeSmallTest(Learner& learner, int partlyRight) {
  // With partlyRight at 3, questions 0 to 6 tap the piece and 7 to 9 tap the other spot.
  for (int question = 0; question < 10; ++question) {
    learner.settle();
    // The partly right answers come last, where adding in floating point would fall short of 88.
    learner.tap(question >= 10 - partlyRight ? partlyRightSpot : pieceHome);
    // A bouncing finger: both touches arrive within one frame.
    tapNext(learner);
    // This tap must be ignored, or it would skip a question.
    tapNext(learner);
  }
  learner.waitForScene(finalScreen);
}

}  // namespace corvalis
