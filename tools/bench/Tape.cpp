/*
 * Records a learner's touches with their times and scenes, and plays them to another app at frame
 * lengths the caller chooses. One learner walks through all the tapes in turn, so each begins in
 * the state the last one left. The recorded scene is compared before a touch is passed on, which
 * shows when the app has strayed.
 */
#include "bench/Tape.h"

#include <algorithm>

#include "learner/Walks.h"

namespace corvalis {
namespace {

void returnToTopics(Learner& learner, int topic) {
  learner.waitForScene(topicOf(learner, topic).menuScene());
  learner.tap("img/backButton.png");
  learner.waitForScene(topicScreen);
}

void restart(Learner& learner, int times) {
  for (int i = 0; i < times; ++i) {
    chooseFromMenuBar(learner, MenuItem::Restart);
    learner.waitForScene(learner.scene());
    learner.wait(200);
  }
}

}  // namespace

Tape::Tape(std::string name, Learner& learner, const Callback& walk) : name_(std::move(name)) {
  learner.onTouch = [&](TouchPhase phase, Point at) {
    inputs_.push_back({learner.now(), phase, at, learner.scene()});
  };
  walk();
  // The callback refers to this tape, which may move once it is built, so it must not outlast the
  // walk.
  learner.onTouch = {};
  // Keeps the time after the last touch, which play runs through as well.
  end_ = learner.now();
}

void Tape::play(MainClass& app, const std::function<int()>& frameLength,
                const std::function<void(const Callback&, int)>& runFrame) const {
  const Timeline& timeline = app.stage().timeline();
  for (auto due = inputs_.begin(); timeline.now() < end_;) {
    // Touches from due up to later have come due; they are handed over when runFrame calls touch,
    // which moves due on.
    const auto later =
        std::find_if(due, inputs_.end(), [&](const Input& input) { return input.time > timeline.now(); });
    const auto touch = [&] {
      for (; due != later; ++due) {
        if (due->scene != app.navigator().sceneName()) throw Stuck("the app went astray in " + name_);
        app.onTouch(due->phase, due->at);
      }
    };
    // Shortens a frame so that the next touch is met on time: at 100, with a touch at 130 and
    // frames of 16, the frames last 16 and 14. What is left is above zero, as both later and the
    // loop's condition lie ahead of now.
    const std::int64_t left = (later != inputs_.end() ? later->time : end_) - timeline.now();
    runFrame(touch, static_cast<int>(std::min<std::int64_t>(left, frameLength())));
  }
}

Tapes recordTapes(Size display, std::uint64_t seed) {
  Learner learner({.display = display, .seed = seed});
  Tapes tapes;
  for (const Topic& each : learner.topics) {
    const int topic = each.number;
    tapes.activities.emplace_back(each.category + " lesson", learner, [&] {
      openLesson(learner, topic);
      finishLesson(learner);
      returnToTopics(learner, topic);
    });
    tapes.activities.emplace_back(each.category + " exercise", learner, [&] {
      openExercise(learner, topic);
      finishExercise(learner, topic);
      returnToTopics(learner, topic);
    });
    tapes.activities.emplace_back(each.category + " test", learner, [&] {
      openTest(learner, topic);
      finishTest(learner, topic);
      learner.tap("img/done.png");
      learner.waitForScene(topicScreen);
    });
  }
  for (int i = 0; i < 10; ++i) {
    tapes.restarts.emplace_back("Restarts", learner, [&] {
      // The first tape alone enters the lesson; the others restart it from where the last left
      // off.
      if (i == 0) openLesson(learner, replication, true);
      restart(learner, 10);
    });
  }
  tapes.toBreak.emplace_back("the way to the break", learner, [&] {
    // Finishes the lesson that the last restart began.
    finishLesson(learner);
    learner.waitForScene(breakScreen);
  });
  return tapes;
}

}  // namespace corvalis
