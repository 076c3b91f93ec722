// Polymerase III builds the leading strand.
#include <algorithm>

#include "replication/learning/Replication.h"

namespace corvalis {

// The primer that the leading strand starts from is there first, named below it, and stays as it is; only
// then does polymerase III come down to its 3' end, its name above it fading in on the way. The other fork's
// mark makes way while the enzyme passes it, and comes back once it has landed.
void Replication::bringPolymerase() {
  lock();
  fadeIn(leadingPrimer, {1, 500});
  fadeIn(leadingPrimerName, {500, 500});
  const Point above{onPrimersThreePrimeEnd.x, places.polymeraseHome.y};
  set(polymerase3, {.at = above, .alpha = 0});
  set(captionsPolymerase3, {.at = above + toPolymeraseLabel, .alpha = 0});
  const Timing landing{1500, 2500};
  fadeIn(polymerase3, {landing.delay, 400});
  fadeOut(captionsOtherFork, {landing.delay, 400});
  moveTo(polymerase3, onPrimersThreePrimeEnd, landing);
  moveTo(captionsPolymerase3, onPrimersThreePrimeEnd + toPolymeraseLabel, landing);
  fadeIn(captionsPolymerase3, {2500, 800});
  fadeIn(captionsOtherFork, {4000, 500});
  after(5500).then(unlock);
}

// A close-up grows out of the polymerase, with free nucleotides in its tray; one after another, each finds
// its partner and is joined to the strand. The fork's mark stays in view over the close-up's rim, and the
// other fork's, which would cover the close-up's strands, makes way.
void Replication::matchNucleotides() {
  lock();
  pairingPanel.fillTray();
  bringToFront(captionsReplicationFork);
  fadeOut(leadingPrimerName, {1, 1000});
  fadeOut(captionsOtherFork, {1000, 1000});
  tweenFrom(pairingPanel, {.at = polymerase3.position(), .scale = 0.1}, {1000, 2000});
  fadeIn(pairingPanel, {1000, 2000}).then([this] { pairingPanel.startAnimate(); });
  listen(pairingPanel, PanelEvent::DAUGHTERSTRANDFINISH, [this] { unlock(); });
}

// The phosphates that came off as the nucleotides were joined are ringed. Neither this step nor the next
// locks the arrows.
void Replication::pointOutPyrophosphates() {
  pairingPanel.pointOutPyrophosphates();
}

// The links that joined them light up, from the primer on.
void Replication::pointOutLinks() {
  pairingPanel.pointOutLinks();
}

// The links are named, and the phosphates that came off fall away.
void Replication::joinBackbone() {
  lock();
  pairingPanel.endAnimate();
  listen(pairingPanel, PanelEvent::DAUGHTERSTRANDFINISH, [this] { unlock(); });
}

// The close-up shrinks away, and the polymerase runs off to the left, pushing off the binding proteins.
void Replication::extendLeadingStrand() {
  lock();
  if (isRevisited()) pairingPanel.firstStateAnimate();
  tween(pairingPanel, {.at = polymerase3.position(), .scale = 0.1, .alpha = 0}, {1, 1000});
  const Timing run{1000, 3000};
  const double from = polymerase3.x;
  const double to = places.leadingEndX;
  // The strand grows from under the polymerase, where the primer ends.
  set(leadingStrand, {.maskX = leadingMaskAt(from)});
  tween({polymerase3, captionsPolymerase3}, {.x = to}, run);
  tween(leadingStrand, {.maskX = leadingMaskAt(to)}, run).then(unlock);
  // Each protein has let go by the time that the polymerase reaches it.
  for (int protein = 0; protein < 3; ++protein) {
    const double reached = bindingProteins[protein].x + reachesProtein;
    const int arrival = run.delay + static_cast<int>(run.duration * (from - reached) / (from - to));
    fadeOut(bindingProteins[protein], {std::max(1, arrival - 400), 400});
  }
  // The polymerase's name goes before it would run into the leading template's, which stays.
  const double nameMeetsMark =
      captionsLeadingStrand.x + (templateNameSize.width / 2) + (polymeraseLabelSize.width / 2);
  const int meeting = run.delay + static_cast<int>(run.duration * (from - nameMeetsMark) / (from - to));
  fadeOut(captionsPolymerase3, {std::max(1, meeting - 400), 400});
  fadeIn(Nodes{newEnds, leadingJointEnds[0]}, {4001, 1000});
  fadeIn(captionsOtherFork, {1500, 500});
}

// The leading strand pulses.
void Replication::pointOutLeadingStrand() {
  lock();
  fadeTo(leadingHighlight, 0.5, {1, 500});
  blink(leadingHighlight, {0.2, 0.5, 0.2, 0.5}, {500, 500}).then(unlock);
}

}  // namespace corvalis
