// Helicase opens the DNA, and binding proteins keep it open.
#include <algorithm>

#include "replication/learning/Replication.h"

namespace corvalis {

// The parent DNA appears, and helicase comes up from below onto its origin, where it is loaded: it never
// travels along the DNA that is still closed. It starts as low as lets it show whole above the caption's bar.
void Replication::bringHelicase() {
  lock();
  constexpr double halfHeight = 90 * 0.75 / 2;
  place(dna.helicase,
        {places.origin.x, std::min(places.origin.y + 70, screen.bottom - captionBarHeight - halfHeight - 2)});
  fadeOut(tripleBind, {1, 500});
  fadeIn({parentEnds, dna.helix, dna.helicase, helicaseLabel}, {1, 1000});
  fadeIn(dna.origin, {1000, 1000});
  moveTo(dna.helicase, places.origin, {2000, 2000}).then(unlock);
}

// In a close-up, the hydrogen bonds go pair by pair. The origin's mark, wider than the helicase, fades as
// the close-up opens over it, so that none of it shows beside the card. The helicase there gives way to the
// close-up's, never both in view at once.
void Replication::breakHydrogenBonds() {
  lock();
  if (isRevisited()) show(zoomedDna);
  fadeOut(helicaseLabel, {1, 1000});
  fadeOut(dna.origin, {1000, 1000});
  fadeOut(dna.helicase, {1000, 500});
  zoomedDna.bringInHelicase({1500, 1000});
  tweenFrom(zoomedDna, zoomedDna.shrunk(), {1000, 2000});
  fadeIn(zoomedDna, {1000, 2000}).then([this] { zoomedDna.startAnimate(); });
  listen(zoomedDna, PanelEvent::DNAZOOMEDFINISH, [this] { unlock(); });
}

// The close-up shrinks back into the helicase at the origin that it enlarged, and is gone before the forks
// show, so that no fork is ever seen through it. Then two forks leave the origin, each with its own helicase,
// one to the left and one to the right, and two single strands lie between them.
void Replication::openFork() {
  lock();
  // Back under the close-up, which has covered the origin since the helicase there went.
  show(dna.helicase);
  fadeOut(parentEnds, {1, 1000});
  tween(zoomedDna, zoomedDna.shrunk(), {1, 1000});
  fadeOut(zoomedDna, {1, 1000});
  hide(dna.origin);
  const Nodes opening{dna.fork, dna.opened, dna.otherFork, dna.closedCover, dna.closedHelix};
  crossFade(dna.helicase, opening, {1000, 300});
  for (const auto& [node, change] : dna.openedTo(screen.left - 100)) tween(node, change, {1000, 4000});
  crossFade({opening, dna.helix}, separatedStrands, {5000, 0}).then(unlock);
  fadeIn(
      {captionsLeadingStrand, captionsLaggingStrand, captionsReplicationFork, captionsOtherFork, originMark},
      {5001, 1000});
}

// Six binding proteins fly to the strands, three to each; the right-hand ones stand clear of the place
// beside the leading strand's primer where polymerase III will land.
void Replication::coatSingleStrands() {
  lock();
  show(bindingProteins);
  const auto fly = [this](int protein, double dx, double dy, int delay) {
    return moveTo(bindingProteins[protein], fromCenter(dx, dy), {delay, 3000});
  };
  fly(5, 55, 48, 100);
  fly(4, -45, 48, 200);
  fly(3, -170, 48, 300);
  fly(2, 55, -90, 400);
  fly(1, -50, -90, 500);
  fly(0, -170, -90, 600).then(unlock);
}

}  // namespace corvalis
