// Helicase opens the DNA, and binding proteins keep it open.
#include <algorithm>

#include "replication/interact/ReplicationInteract.h"

namespace corvalis {

// The DNA appears, and the learner drags helicase to the origin.
void ReplicationInteract::bringHelicase() {
  lock();
  const Nodes opening{dna.origin, dna.helix, labels, dna.helicase, parentEnds};
  if (isRevisited()) show(opening);
  fadeIn(opening, {1000, 1000});
  armHelicase();
}

void ReplicationInteract::armHelicase() {
  const auto judge = [this](Point) {
    if (dna.helicase.x > dna.origin.x - dna.origin.size.width) return nextStep();
    set(dna.helicase, {.scale = 0.75});
    disarm(dna.helicase);
    moveTo(dna.helicase, places.helicaseHome, {1, 500}).then([this] { armHelicase(); });
  };
  onDrag(dna.helicase,
         {.takesFocus = true, .onGrab = [this] { set(dna.helicase, {.scale = 1}); }, .onDrop = judge});
}

// Helicase settles on the origin, and in a close-up the learner breaks the bonds of six pairs.
void ReplicationInteract::breakHydrogenBonds() {
  lock();
  place(dna.helicase, dna.origin.position());
  fadeOut({labels, dna.origin}, {1, 1500});
  // The pairs wait for the overlay, which could otherwise darken the screen after the close-up has left.
  fadeTo(darkOverlay, 0.75, {1500, 500}).then([this] { zoomedDna.awaitTouches(); });
  // It grows out of the six rungs of the helix that it enlarges, under the origin.
  fadeIn(zoomedDna, {1000, 2000});
  tweenFrom(zoomedDna, zoomedDna.onTheHelix(), {1500, 2000}).then(unlock);
  listen(zoomedDna, PanelEvent::ZOOMEDDNAFINISH, [this] { leaveZoomedDna(); });
}

void ReplicationInteract::leaveZoomedDna() {
  lock();
  fadeOut(darkOverlay, {1, 500});
  // Under the close-up, helicase has parted the first pairs, and two forks have left the origin. The close-up
  // shrinks back onto those pairs, and fades out lying on them.
  crossFade(dna.helicase, opening(), {1000, 0});
  tween(zoomedDna, zoomedDna.onItsPairs(), {1000, 1500});
  fadeOut(zoomedDna, {1800, 1200}).then(unlock).then(nextStep);
}

Nodes ReplicationInteract::opening() const {
  return {dna.fork, dna.opened, dna.otherFork, dna.closedCover, dna.closedHelix};
}

// The learner pulls helicase to the left, and the DNA opens behind it; the other fork moves off as far to the
// right.
void ReplicationInteract::unzip() {
  show(opening());
  slide(dna.fork, Grip::Offset, [this](double wanted) { unzipTo(std::min(wanted, dna.fork.x)); });
}

void ReplicationInteract::unzipTo(double forkX) {
  for (const auto& [node, change] : dna.openedTo(forkX)) set(node, change);
  // The marks at the right edge stand beside the helix's ends. They make way before the other fork brings the
  // open bases, which lie left of its ring, under them.
  constexpr double basesReach = 8;
  constexpr double markReach = 5.5;
  const double room = screen.right - 11 - markReach - (dna.otherFork.x + basesReach);
  set(parentEnds.atRight, {.alpha = std::clamp((room + 2) / 8, 0.0, 1.0)});
}

// Helicase runs off the screen, and the learner puts a binding protein on each of six sites.
void ReplicationInteract::coatSingleStrands() {
  lock();
  if (isRevisited()) unzipTo(places.forkStartX - 90);
  // The marks go before the strands open under them.
  fadeOut(parentEnds, {1, 400});
  Cue apart;
  for (const auto& [node, change] : dna.openedTo(screen.left - 100)) apart = tween(node, change, {1, 3000});
  apart.then([this] {
    hide({dna.helix, opening(), dna.helicase});
    show({separatedStrands, bindingProteins, templatesByTheirEnds, forkMarks(), templateNames[4]});
    set(bindingSites, {.alpha = lit});
    armBindingProtein(bindingProteins.size() - 1);
    unlock();
  });
}

// They are taken from the top of their stack. A site is free for as long as it shows.
void ReplicationInteract::armBindingProtein(int index) {
  const auto judge = [this, index](Point) {
    Node& protein = bindingProteins[index];
    Node* site = targetUnder(protein, bindingSites);
    if (site == nullptr || !site->isShown()) return;
    place(protein, site->position());
    hide(*site);
    disarm(protein);
    index > 0 ? armBindingProtein(index - 1) : nextStep();
  };
  onDrag(bindingProteins[index], {.comesToFront = true, .onDrop = judge});
}

Nodes ReplicationInteract::proteinsOn(int site) const {
  Nodes found;
  for (Node& protein : bindingProteins) {
    if (targetUnder(protein, bindingSites[site]) != nullptr) found.add(protein);
  }
  return found;
}

void ReplicationInteract::shed(int site, Timing timing) {
  fadeOut(proteinsOn(site), timing);
}

// So small a picture needs a larger area to be picked up by.
Group& ReplicationInteract::bindingProtein() {
  Group& protein = group({screen.centerX + 190, screen.top + 30});
  with(protein.add<Circle>(40, Point{}, amber), {.alpha = unseen});
  protein.add<Image>("img/SSB.png", Size{42, 60});
  return protein;
}

}  // namespace corvalis
