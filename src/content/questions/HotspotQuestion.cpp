/*
 * Draws the picture and arms its targets, each behind one guard that ignores touches while
 * `isResting_` is set. What passes the guard either solves the question or counts a mistake and
 * flashes that target's own cross.
 */
#include "content/questions/HotspotQuestion.h"

namespace corvalis {

HotspotQuestion::HotspotQuestion(const Context& given, const Entry& entry)
    : Question(given, entry.prompt, entry.ladder), actsWhen_(entry.actsWhen), counting_(entry.counting) {
  // With `screen.left` at -40, `screen.right` is the content width plus 40, so everything moves
  // right by 40.
  const Point shift{entry.keepsToRightEdge ? screen.right - contentSize.width : 0, 0};
  const auto draw = [&](Figure what) -> Shape& {
    what.at = what.at + shift;
    return figure(what);
  };

  if (entry.clue) clue_ = circle(23, placeOf(*entry.clue + shift), amber);
  for (const Figure& piece : entry.scenery) draw(piece);
  addTarget(draw(entry.correct.figure), [this] { onGoodAnswer(); });
  tick_ = tick(entry.correct.mark + shift);
  for (const Target& wrong : entry.wrong) {
    Shape& target = draw(wrong.figure);
    // The capture is evaluated once, here, so each target keeps a single cross however often it is
    // tapped.
    addTarget(target, [this, &mark = cross(wrong.mark + shift)] { onBadAnswer(mark); });
  }
}

void HotspotQuestion::addTarget(Shape& target, Callback answer) {
  const auto unlessResting = [this, answer = std::move(answer)] {
    if (!isResting_) answer();
  };
  actsWhen_ == TouchPhase::Began ? onTap(target, unlessResting) : onRelease(target, unlessResting);
}

void HotspotQuestion::onGoodAnswer() {
  show(tick_);
  fadeTo(clue_, 0.5, {1, 500});
  solve();
}

void HotspotQuestion::onBadAnswer(Cross& mark) {
  // Tapping another wrong target meanwhile still counts, since only this target's cross is looked
  // at.
  if (counting_ == Counting::OncePerFade && mark.isShown()) return;
  countMistake();
  isResting_ = counting_ == Counting::TargetsRest;
  mark.flash().then(thisTurn([this] { isResting_ = false; }));
}

}  // namespace corvalis
