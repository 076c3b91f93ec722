// Polymerase III builds the leading strand.
#include "replication/learning/Replication.h"

namespace corvalis {

// Polymerase III lands on the 3' end of the upper template, with its name below it, and sets off. The
// binding protein that it reaches lets go.
void Replication::bringPolymerase() {
  lock();
  show({polymerase3, captionsPolymerase3});
  moveTo(polymerase3, places.leadingStart, {1, 3000});
  moveTo(captionsPolymerase3, places.leadingStart + toPolymeraseLabel, {1, 3000});
  tween({polymerase3, captionsPolymerase3}, {.x = places.leadingPauseX}, {3000, 2500});
  fadeOut(bindingProteins[2], {4050, 500});
  tween(leadingStrand, {.maskX = leadingMaskAt(places.leadingPauseX)}, {3000, 2500}).then(unlock);
}

// A close-up grows out of the polymerase, and in it six nucleotides find their partners.
void Replication::matchNucleotides() {
  lock();
  tweenFrom(pairingPanel, {.at = polymerase3.position(), .scale = 0.1}, {1000, 2000});
  fadeIn(pairingPanel, {1000, 2000}).then([this] { pairingPanel.startAnimate(); });
  listen(pairingPanel, PanelEvent::DAUGHTERSTRANDFINISH, [this] { unlock(); });
}

// They are joined into a strand.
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
  tween({polymerase3, captionsPolymerase3}, {.x = places.leadingEndX}, {1000, 3000});
  tween(leadingStrand, {.maskX = leadingMaskAt(places.leadingEndX)}, {1000, 3000}).then(unlock);
  fadeOut(bindingProteins[1], {1750, 500});
  fadeOut(bindingProteins[0], {2750, 500});
  crossFade(captionsPolymerase3, newEnds, {4001, 1000});
}

// The leading strand pulses.
void Replication::pointOutLeadingStrand() {
  lock();
  fadeTo(leadingHighlight, 0.5, {1, 500});
  blink(leadingHighlight, {0.2, 0.5, 0.2, 0.5}, {500, 500}).then(unlock);
}

}  // namespace corvalis
