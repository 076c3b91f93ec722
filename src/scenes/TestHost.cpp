/*
 * Adopts one question at a time, and on each Next adds its score and either cross-fades to the
 * following one or reports the percentage to the final screen.
 */
#include "scenes/TestHost.h"

#include <utility>

namespace corvalis {

TestHost::TestHost(const Shell& shell, const Topic& hosted)
    : Host(shell, hosted),
      next_(add<Arrow>("img/arrowRight.png", screen, Arrow::Corner::Right, [this] { onNextButton(); })) {
  ask();
}

void TestHost::ask() {
  // asked_ counts the questions shown so far. `at` throws on an empty list, so a topic needs at
  // least one question.
  question_ = &adopt(topic.questions.at(asked_++)(context));
  bringToFront({menuBar, next_});
  listen(*question_, ContentEvent::LOCKNEXT, [this] { next_.lock(); });
  listen(*question_, ContentEvent::UNLOCKNEXT, [this] { next_.unlock(); });
  // The question's own lock comes a millisecond from now: too late for a second touch within this frame.
  next_.lock();
}

void TestHost::onNextButton() {
  if (question_ == nullptr) return;
  Question& answered = *std::exchange(question_, nullptr);
  sum_.tenths += answered.score().tenths;

  if (asked_ < topic.questions.size()) {
    // The lambda refers to the old question itself, not to question_, which ask() is about to
    // replace.
    fadeOut(answered, {1, 1000}).then([&answered] { answered.remove(); });
    ask();
    tweenFrom(*question_, {.alpha = 0}, {1000, 1000});
    return;
  }
  // With 25 tenths over 3 questions this gives 250 / 3, about 83.3.
  const double percentage = 10.0 * sum_.tenths / static_cast<double>(asked_);
  finish("Test", answered).then([this, percentage] {
    navigator.gotoScene(finalScreen, Navigator::defaultFade,
                        {.dataKindOfTopic = topic.number, .dataPercents = percentage});
  });
}

}  // namespace corvalis
