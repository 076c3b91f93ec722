// The copy is checked, and bubbles merge into two molecules.
#include "replication/learning/Replication.h"

namespace corvalis {

// Polymerase I sweeps along both new strands and back; then a polymerase III sweeps along each.
void Replication::proofread() {
  lock();
  if (isRevisited()) {
    place(largePolymeraseI, places.supply);
    hide(newEnds);
  }
  fadeOut(newEnds, {1, 1000});
  const double upperY = places.leadingStart.y;
  const double lowerY = places.primers[0].y;
  const double startX = places.leadingStart.x;

  const Nodes firstPair{largePolymeraseI, polymeraseI};
  set(largePolymeraseI, {.y = lowerY, .alpha = 1});
  set(polymeraseI, {.at = Point{largePolymeraseI.x, upperY}, .alpha = 1});
  bringToFront({firstPair, laggingPolymerases});
  tween(firstPair, {.x = screen.left - 104}, {1, 4000});
  tween(firstPair, {.x = startX}, {4000, 4000});
  moveTo(firstPair, {screen.right + 104, screen.bottom}, {8000, 1000});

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
  fadeOut({leadingStrand, fragments, sealingStrand, captionsLeadingStrand, captionsLaggingStrand}, {1, 1000});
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
