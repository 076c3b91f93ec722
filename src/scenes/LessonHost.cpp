/*
 * Shows a loading text and locked arrows first, and builds the lesson only in onEnter. From then
 * on the lesson's events lock, unlock and swap the arrows, while the arrows step the lesson.
 * lesson_ is null before entry and after finishing or exiting, which makes late touches harmless
 * no-ops.
 */
#include "scenes/LessonHost.h"

#include <utility>

namespace corvalis {

// end_ copies the size and position of next_, so next_ must stay declared before it.
LessonHost::LessonHost(const Shell& shell, const Topic& hosted, bool isSpaced)
    : Host(shell, hosted),
      isSpaced_(isSpaced),
      loading_(
          add<Text>("Loading ...", screen.center(), TextStyle{.font = {20}, .color = {0.808, 0.808, 0.808}})),
      next_(add<Arrow>("img/arrowRight.png", screen, Arrow::Corner::Right,
                       [this] {
                         if (lesson_ != nullptr) lesson_->nextStep();
                       })),
      end_(add<Image>("img/End.png", next_.size, next_.position())),
      prev_(add<Arrow>("img/arrowLeft.png", screen, Arrow::Corner::Left, [this] {
        if (lesson_ != nullptr) lesson_->prevStep();
      })) {
  addBottomBar();
  end_.isVisible = false;
  setNextLocked(true);
  prev_.lock();
}

void LessonHost::onEnter() {
  loading_.remove();
  Lesson& lesson = adopt(topic.makeLesson(context));
  lesson_ = &lesson;
  // The lesson was added last and would otherwise cover the controls made in the constructor.
  bringToFront({menuBar, next_, end_, prev_});
  lesson.putCaptionOn(*this);

  listen(lesson, ContentEvent::UNLOCKNEXT, [this] { setNextLocked(false); });
  listen(lesson, ContentEvent::LOCKNEXT, [this] { setNextLocked(true); });
  listen(lesson, ContentEvent::UNLOCKPREV, [this] { prev_.unlock(); });
  listen(lesson, ContentEvent::LOCKPREV, [this] { prev_.lock(); });
  listen(lesson, ContentEvent::SHOWENDBUTTON, [this] { setEndShown(true); });
  listen(lesson, ContentEvent::HIDEENDBUTTON, [this] { setEndShown(false); });
  listen(lesson, ContentEvent::LEARNFINISH, [this] { onLearnFinish(); });
}

void LessonHost::onLearnFinish() {
  if (lesson_ == nullptr) return;
  finish("Learn", *std::exchange(lesson_, nullptr)).then([this] { leave(isSpaced_, topic.afterLesson()); });
}

void LessonHost::showMenuScreen() {
  // Clearing lesson_ first means that a LEARNFINISH arriving after exit returns early instead of
  // leading to a break.
  if (lesson_ != nullptr) std::exchange(lesson_, nullptr)->destroy();
  Host::showMenuScreen();
}

// The End button is only a picture. It wears the Next arrow's look, and the arrow under it takes the touch.
void LessonHost::setNextLocked(bool isLocked) {
  isLocked ? next_.lock() : next_.unlock();
  // Must precede setEndShown, which may set the arrow's alpha to `unseen`; the picture would then
  // copy that and vanish too.
  end_.alpha = next_.alpha;
  setEndShown(end_.isVisible);
}

void LessonHost::setEndShown(bool isShown) {
  end_.isVisible = isShown;
  // end_.alpha keeps the arrow's proper look while the arrow is unseen, and gives it back when End
  // is hidden.
  next_.alpha = isShown ? unseen : end_.alpha;
}

}  // namespace corvalis
