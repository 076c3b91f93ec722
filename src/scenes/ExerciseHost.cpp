/*
 * Puts a topic's exercise between a Prev arrow and an End arrow that stays hidden until the
 * exercise reports LEARNFINISH. The exercise drives both arrows through its events, and End leads
 * on to a break or the menu.
 */
#include "scenes/ExerciseHost.h"

#include <utility>

namespace corvalis {

ExerciseHost::ExerciseHost(const Shell& shell, const Topic& hosted, bool isSpaced)
    : Host(shell, hosted), isSpaced_(isSpaced), exercise_(&adopt(hosted.makeExercise(context))) {
  addBottomBar();
  menuBar.toFront();
  auto& end = add<Arrow>(
      "img/End.png", screen, Arrow::Corner::Right, [this] { onEndButton(); }, 38);
  end.isVisible = false;
  const auto goBack = [this] {
    if (exercise_ != nullptr) exercise_->prevStep();
  };
  auto& prev = add<Arrow>("img/arrowLeft.png", screen, Arrow::Corner::Left, goBack, topic.exercisePrevWidth);
  exercise_->putCaptionOn(*this);

  listen(*exercise_, ContentEvent::LOCKPREV, [&prev] { prev.lock(); });
  listen(*exercise_, ContentEvent::UNLOCKPREV, [&prev] { prev.unlock(); });
  listen(*exercise_, ContentEvent::LEARNFINISH, [&end] { end.isVisible = true; });
  listen(*exercise_, ContentEvent::HIDEENDBUTTON, [&end] { end.isVisible = false; });
}

void ExerciseHost::onEndButton() {
  if (exercise_ == nullptr) return;
  // Clearing exercise_ before the fade makes a second touch on End return early and turns Prev
  // into a no-op while the exercise is still visible.
  finish("Interaction", *std::exchange(exercise_, nullptr)).then([this] {
    leave(isSpaced_, topic.afterExercise());
  });
}

}  // namespace corvalis
