#include "replication/learning/DaughterStrandRepl.h"

namespace corvalis {

void DaughterStrandRepl::startAnimate() {
  const auto glideIn = [this](int pair, Timing timing) {
    return tween(pieces[pair], {.at = slot(pair), .alpha = 1}, timing);
  };
  glideIn(5, {1, 1000});
  glideIn(4, {2000, 1000});
  glideIn(3, {4000, 1500});
  glideIn(2, {6000, 1700});
  glideIn(1, {8000, 1900});
  finishAfter(glideIn(0, {10000, 2200}));
}

void DaughterStrandRepl::endAnimate() {
  fadeIn(links, {1, 1000});
  tween(pyrophosphates, {.y = pyrophosphateOnPiece.y + 15, .alpha = 0}, {1, 1000});
  finishAfter(fadeIn(bondMarks, {1000, 1000}));
}

void DaughterStrandRepl::firstStateAnimate() {
  hide({links, bondMarks});
  set(pyrophosphates, {.at = pyrophosphateOnPiece, .alpha = 1});
}

void DaughterStrandRepl::finishAfter(Cue cue) {
  cue.then([this] { dispatch(PanelEvent::DAUGHTERSTRANDFINISH); });
}

}  // namespace corvalis
