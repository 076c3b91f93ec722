/*
 * Puts up the prompt and figures, and turns the number of attempts into a score when the question
 * is solved.
 */
#include "content/Question.h"

#include <algorithm>

namespace corvalis {
namespace {

Score earnedOn(Ladder ladder, int attempt) {
  if (attempt == 1) return {10};
  if (attempt == 2 && ladder == Ladder::ThreeStep) return {5};
  if (attempt == 2 && ladder == Ladder::FourStep) return {6};
  if (attempt == 3 && ladder == Ladder::FourStep) return {2};
  return {0};
}

}  // namespace

Question::Question(const Context& given, const Prompt& prompt, Ladder ladder)
    : Content(given), ladder_(ladder) {
  add<Text>(prompt.text, Point{screen.left + 60, screen.centerY + prompt.top},
            TextStyle{.color = darkGrey, .box = prompt.box, .anchor = {0, 0}});
  // Put off because nobody can listen to this object while it is still being constructed.
  after(1).then([this] { dispatch(ContentEvent::LOCKNEXT); });
}

Shape& Question::figure(const Figure& what) {
  constexpr Color grey{0.549, 0.549, 0.549};
  const Change look{.alpha = what.opacity};
  Point at = placeOf(what.at);
  // With the left edge at 40 and an inset of 30, an x of 55 becomes 70, while 90 stays.
  if (what.edge < 0) at.x = std::max(at.x, screen.left + what.inset);
  if (what.edge > 0) at.x = std::min(at.x, screen.right - what.inset);
  if (what.path.empty()) return rectangle(what.size, at, grey, look);
  return picture(std::string(what.path), what.size, at, look);
}

void Question::solve() {
  beginTurn();
  // Set before the event, so that a listener already reads the final score. One mistake makes this
  // attempt 2, worth 5 tenths on `ThreeStep`.
  score_ = earnedOn(ladder_, numberOfTrials_);
  dispatch(ContentEvent::UNLOCKNEXT);
}

}  // namespace corvalis
