#include "replication/learning/DaughterStrandRepl.h"

namespace corvalis {

void DaughterStrandRepl::startAnimate() {
  // Each base forms its hydrogen bonds with its partner as it arrives.
  const auto glideIn = [this](int pair, Timing timing) {
    fadeIn(bondsOf(pair), {timing.delay + timing.duration - 300, 300});
    return tween(pieces[pair], {.at = slot(pair), .alpha = 1}, timing);
  };
  glideIn(5, {1, 1000});
  glideIn(4, {2000, 1000});
  glideIn(3, {4000, 1500});
  glideIn(2, {6000, 1700});
  glideIn(1, {8000, 1900});
  finishAfter(glideIn(0, {10000, 2200}));
  // Emptied, the tray goes, and the primer and its template show whole.
  fadeOut(tray(), {10500, 1000});
}

void DaughterStrandRepl::endAnimate() {
  // One nucleotide after another, from the one next to the primer: each link forms as its pyrophosphate
  // falls.
  for (int pair = lastPair, delay = 1; pair >= 0; --pair, delay += linkTime) {
    fadeIn(links[pair], {delay, linkTime});
    tween(pyrophosphates[pair], {.y = pyrophosphateOnPiece.y + 15, .alpha = 0}, {delay, linkTime});
  }
  finishAfter(after(2000));
}

void DaughterStrandRepl::firstStateAnimate() {
  hide(links);
  set(pyrophosphates, {.at = pyrophosphateOnPiece, .alpha = 1});
}

void DaughterStrandRepl::finishAfter(Cue cue) {
  cue.then([this] { dispatch(PanelEvent::DAUGHTERSTRANDFINISH); });
}

}  // namespace corvalis
