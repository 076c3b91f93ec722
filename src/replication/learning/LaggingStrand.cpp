// Four enzymes build the lagging strand, fragment by fragment.
#include <algorithm>

#include "replication/learning/Replication.h"

namespace corvalis {

// Polymerase III tries the lower template, is turned away by a cross, and leaves.
void Replication::tryOtherTemplate() {
  lock();
  if (isRevisited()) show(leadingHighlight);
  fadeOut(leadingHighlight, {1, 500});
  moveTo(polymerase3, fromCenter(0, 23), {1000, 2000});
  blink(polymerase3BadAnswer, {1, 0, 1, 0}, {3000, 500});
  moveTo(polymerase3, {screen.right + 44, screen.top}, {5001, 2000}).then(unlock);
}

// Two primases each leave a primer on the template. The leading strand is a finished double helix that no
// enzyme can pass through, so they come to the lagging template from its open side, below, and leave that
// way.
void Replication::layPrimers() {
  lock();
  const double below = places.primers[0].y + primaseBelow;
  set(primases[0], {.at = Point{screen.right + 40, below}});
  set(primases[1], {.at = Point{screen.right + 40, below}});
  show(primases);
  // The fork's name makes room for the primer's.
  fadeOut(captionsReplicationFork, {1, 500});
  moveTo(primases[0], {places.primers[0].x, below}, {100, 1800});
  moveTo(primases[1], {places.primers[1].x, below}, {500, 1800});
  moveTo(primases[0], places.primers[0], {1900, 1200}).then([this] { show(primers[0]); });
  moveTo(primases[1], places.primers[1], {2300, 1200}).then([this] {
    show({primers[1], captionsRNAPrimer});
  });
  moveTo(primases[0], {places.primers[0].x, below}, {4500, 800});
  moveTo(primases[1], {places.primers[1].x, below}, {4500, 800});
  moveTo(primases[0], {screen.left - 70, below}, {5300, 1200});
  moveTo(primases[1], {screen.left - 200, below}, {5300, 1200}).then(unlock);
}

// A polymerase III lands on each primer.
void Replication::dockOnPrimers() {
  lock();
  show(laggingPolymerases);
  fadeOut(captionsRNAPrimer, {400, 1});
  fadeIn(captionsReplicationFork, {401, 500});
  moveTo(laggingPolymerases[0], places.primers[0] + onPrimer, {1, 2000});
  moveTo(laggingPolymerases[1], places.primers[1] + onPrimer, {1, 2000}).then(unlock);
}

// The fragments grow away from the fork, each pushing off the binding proteins in its way: one from the left
// primer to the right one, and one from a primer nearer the fork, out of sight, to the left primer. The
// polymerase on the right primer soon reaches the origin and lets go. A ring shows where two fragments meet.
void Replication::buildFragments() {
  lock();
  show(fragments);
  set(polymerase3, {.at = places.primers[1] + onPrimer - Point{fragmentSpacing, 0}, .alpha = 1});
  bringToFront(polymerase3);
  const Nodes builders{polymerase3, laggingPolymerases[1]};
  constexpr int duration = 2000;
  constexpr int letGo = 400;
  for (int protein = 3; protein < 6; ++protein) {
    const auto reached = runReaching(bindingProteins[protein].x, laggingPolymerases[1].x);
    if (!reached) continue;
    // Gone by the time the polymerase arrives.
    const int arrival = static_cast<int>(duration * *reached / fragmentRun);
    const int start = std::max(1, arrival - letGo);
    fadeOut(bindingProteins[protein], {start, std::max(1, arrival - start)});
  }
  for (Node& polymerase : builders) tween(polymerase, {.x = polymerase.x + fragmentRun}, {1, duration});
  tween(fragments, {.maskX = fragmentUnmade + fragmentRun}, {1, duration}).then([this] {
    set(fragments, {.maskX = fragmentMade});
  });
  // The one on the right primer soon reaches the origin, and lets go there.
  const auto share = [](double run) { return static_cast<int>(duration * run / fragmentRun); };
  Node& toTheOrigin = laggingPolymerases[0];
  tween(toTheOrigin, {.x = toTheOrigin.x + rightPolymeraseRun}, {1, share(rightPolymeraseRun)});
  tween(toTheOrigin, {.y = toTheOrigin.y - liftOnLettingGo, .alpha = 0},
        {share(rightPolymeraseRun), share(lettingGoRun)});
  // Each lets go of the DNA where its fragment meets the next.
  const double lettingGo = places.primers[1].y + onPrimer.y - 30;
  tween(Nodes{polymerase3, laggingPolymerases[1]}, {.y = lettingGo, .alpha = 0}, {duration, 1000});
  fadeIn(fragmentEnds, {4001, 1000});
  tween(okazakiCircleWindow, {.scale = 1, .alpha = 1}, {4001, 1000}).then(unlock);
}

// Polymerase I visits both primers, and then the leading strand's, coming to that from the right, and leaves
// DNA in their place.
void Replication::replacePrimers() {
  lock();
  show(largePolymeraseI);
  // Over the fragments' end marks, which it covers where it works.
  bringToFront(largePolymeraseI);
  tween(okazakiCircleWindow, {.scale = 0.01, .alpha = 0}, {1, 1000});
  // Each fragment now runs on to the next where the primer ended.
  const auto replace = [this](int primer) {
    hide(primers[primer]);
    const Nodes ends = endsAtPrimer(fragmentEnds, primer);
    for (Node& end : ends) set(end, {.x = end.x + primerLength});
    if (!isFragmentDrawnPast(primer)) hide(ends[1]);
  };
  moveTo(largePolymeraseI, places.primers[1], {1, 2000}).then([this, replace] {
    replace(1);
    show(nick);
  });
  moveTo(largePolymeraseI, places.primers[0], {2002, 2000}).then([replace] { replace(0); });
  // The leading strand's primer is filled from beyond the origin, on the right, the way that DNA grows there.
  moveTo(largePolymeraseI, places.leadingPrimer + fromBeyondTheOrigin, {4003, 500});
  moveTo(largePolymeraseI, places.leadingPrimer, {4503, 500}).then([this] { hide(leadingPrimer); });
  tween(largePolymeraseI, {.x = screen.right + 104}, {5003, 1000}).then(unlock);
}

// Ligase lands on the nick, seals it where it lies, and lets go of the DNA there.
void Replication::sealNick() {
  lock();
  if (isRevisited()) set(largePolymeraseI, {.at = places.supply, .alpha = 0});
  // It comes down onto the nick from off the DNA, not along the strand.
  constexpr double descent = 60;
  const Point onTheNick{places.nick.x, places.primers[1].y - 1};
  set(ligase, {.at = onTheNick - Point{0, descent}, .alpha = 0});
  tween(ligase, {.y = onTheNick.y, .alpha = 1}, {1, 2000});
  set(sealingStrand, {.maskX = 0});
  fadeIn(sealingStrand, {2001, 1000});
  // Sealed, the two fragments are one strand, with no ends there.
  fadeOut(Nodes{nick, endsAtPrimer(fragmentEnds, 1)}, {2001, 1000});
  tween(ligase, {.y = places.primers[1].y - 40, .alpha = 0}, {3001, 2000}).then(unlock);
}

}  // namespace corvalis
