// Polymerase III builds the leading strand.
#include <algorithm>

#include "replication/interact/ReplicationInteract.h"

namespace corvalis {

// The primer that the leading strand starts from shows, and the learner drags polymerase III onto it. It
// waits at the top right, clear of the DNA.
void ReplicationInteract::bringPolymerase() {
  lock();
  set(polymerase3, inTheTray(polymerase3.size.height));
  fadeTo(leadingSite, lit, {1, 500});
  fadeIn(leadingPrimer, {1, 500});
  fadeIn(polymerase3, {1, 500}).then(unlock);
  const auto judge = [this](Point) {
    if (targetUnder(polymerase3, leadingSite) != nullptr) return nextStep();
    glideBack(polymerase3, inTheTray(polymerase3.size.height).at.value(), {1, 1000});
  };
  onDrag(polymerase3, {.comesToFront = true, .onDrop = judge});
}

// It settles at the primer's 3' end, on the side away from the origin, where the close-up shows it: it holds
// the left of the primer's two nucleotides, the other in view. The circle that it was dropped on fades, so
// that polymerase III is the one thing to tap.
void ReplicationInteract::tapPolymerase() {
  constexpr double halfItsWidth = 22;
  constexpr double intoTheEnd = 3;
  constexpr double overTheThreePrimeEnd = -(primerLength / 4) - halfItsWidth + intoTheEnd;
  set(polymerase3,
      {.x = places.leadingPrimer.x + overTheThreePrimeEnd, .y = places.leadingStart.y, .scale = 1});
  fadeOut(leadingSite, {1, 500});
  onTap(polymerase3, nextStep);
}

// In a close-up, the learner gives six bases their partners. The marks of both forks, which the close-up
// would cut, make way until it has gone. The close-up opens out of polymerase III, whose work it enlarges,
// opaque all the while, so that the view and the card never show through each other.
void ReplicationInteract::matchNucleotides() {
  lock();
  fadeOut(forkMarks(), {1000, 1000});
  bringToFront(pairingPanel);
  set(pairingPanel, {.at = polymerase3.position(), .scale = 0.1, .alpha = 0});
  after(1000).then([this] { show(pairingPanel); });
  tween(pairingPanel, {.at = Point{0, 0}, .scale = 1}, {1000, 1000}).then(unlock);
  pairingPanel.startPairing();
  listen(pairingPanel, PanelEvent::DAUGHTERSTRANDFIRST, nextStep);
}

// She links them into a strand.
void ReplicationInteract::joinBackbone() {
  pairingPanel.startLinking();
  listen(pairingPanel, PanelEvent::DAUGHTERSTRANDMIDDLE, nextStep);
}

// She bonds them to the template. Then the close-up fades, and the main view under it already shows what she
// built there: the six new nucleotides, polymerase III at their 3' end, and the binding protein that it
// passed gone.
void ReplicationInteract::formHydrogenBonds() {
  pairingPanel.startBonding();
  listen(pairingPanel, PanelEvent::DAUGHTERSTRANDFINISH, [this] {
    lock();
    buildLeadingTo(places.leadingPauseX);
    shed(2, {1, 400});
    // It closes back into polymerase III, opaque until it is gone.
    tween(pairingPanel, {.at = polymerase3.position(), .scale = 0.1}, {1, 1000}).then([this] {
      hide(pairingPanel);
    });
    fadeIn(forkMarks(), {1, 1000});
    after(3500).then(unlock).then(nextStep);
  });
}

// The learner pulls the polymerase to the left, and the new strand grows behind it. Each binding protein
// that it reaches lets go.
void ReplicationInteract::extendLeadingStrand() {
  // The caption has said what the leading strand is: the upper template is named for it.
  crossFade(templatesByTheirEnds[0], templateNames[0], {1, 600});
  slide(polymerase3, Grip::Offset, [this](double wanted) {
    const double from = polymerase3.x;
    buildLeadingTo(std::min(wanted, from));
    for (int site = 0; site < 3; ++site) {
      const double reached = bindingSites[site].x + reachesProtein;
      if (from >= reached && polymerase3.x < reached) shed(site, {1, 400});
    }
  });
}

void ReplicationInteract::buildLeadingTo(double polymeraseX) {
  set(polymerase3, {.x = polymeraseX});
  set(leadingStrand, {.maskX = leadingMaskAt(polymeraseX)});
}

Cue ReplicationInteract::buildLeadingTo(double polymeraseX, Timing timing) {
  tween(polymerase3, {.x = polymeraseX}, timing);
  return tween(leadingStrand, {.maskX = leadingMaskAt(polymeraseX)}, timing);
}

}  // namespace corvalis
