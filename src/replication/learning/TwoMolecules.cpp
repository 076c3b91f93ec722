// The copy is checked, and bubbles merge into two molecules.
#include "replication/learning/Replication.h"

namespace corvalis {

// Polymerase I checks the DNA that it put in the primers' places, and nothing else; then a polymerase III
// runs along each new strand.
void Replication::proofread() {
  lock();
  if (isRevisited()) hide({newEnds, fragmentEnds});
  fadeOut({newEnds, fragmentEnds}, {1, 1000});
  const double upperY = places.leadingStart.y;
  const double lowerY = places.primers[0].y;

  // The lagging strand's two, from the left, the way that the strand grows, and then the leading strand's.
  const auto checkAt = [this](Node& enzyme, Point site, int from) {
    tween(enzyme, {.at = site}, {from, 1});
    fadeIn(enzyme, {from, 800});
    return fadeOut(enzyme, {from + 2500, 500});
  };
  set(largePolymeraseI, {.alpha = 0});
  bringToFront({largePolymeraseI, polymeraseI, laggingPolymerases});
  checkAt(largePolymeraseI, places.primers[1], 1);
  checkAt(largePolymeraseI, places.primers[0], 3501);
  checkAt(polymeraseI, {places.leadingPrimer.x, upperY}, 7001);

  // Each runs the way it builds, over the whole of its new strand: the leading strand's from its start to the
  // left, toward the fork, and the lagging strand's from the left to the right primer, away from it. Each
  // takes hold of the DNA, and lets go, where its run begins and ends.
  Node& lower = laggingPolymerases[0];
  Node& upper = laggingPolymerases[1];
  const double strandStartX = places.leadingPrimer.x;
  set(lower, {.at = Point{screen.left - 44, lowerY}, .alpha = 1});
  set(upper, {.at = Point{strandStartX, upperY}, .alpha = 0});
  fadeIn(upper, {11000, 1000});
  tween(upper, {.x = screen.left - 44}, {13000, 4000});
  tween(lower, {.x = strandStartX}, {13000, 4000});
  fadeOut(lower, {17000, 1000}).then(unlock);
}

// The fork gives way to a long stretch of DNA with three bubbles.
void Replication::showBubbles() {
  lock();
  fadeOut({leadingStrand, fragments, sealingStrand, captionsLeadingStrand, captionsLaggingStrand,
           captionsReplicationFork, captionsOtherFork, originMark},
          {1, 1000});
  crossFade(separatedStrands, bubbles[0], {1000, 1000});
  crossFade(bubbles[0], bubbles[1], {2000, 1000}).then(unlock);
}

// The bubbles grow and merge, a picture a second.
void Replication::mergeBubbles() {
  lock();
  fadeOut(bubbles[1], {2000, 1000});
  for (int i = 2; i < 10; ++i) blink(bubbles[i], {1, 0}, {1000 * (i - 1), 1000});
  fadeIn(bubbles[10], {9000, 1000}).then(unlock);
}

}  // namespace corvalis
