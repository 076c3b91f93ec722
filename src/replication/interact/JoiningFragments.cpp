// Polymerase I replaces the primers, and ligase joins the fragments.
#include <algorithm>
#include <array>
#include <cmath>

#include "replication/interact/ReplicationInteract.h"

namespace corvalis {

// The fragments are finished, shedding the last binding proteins, and the polymerases that built the two on
// the screen let go. The learner brings polymerase I to the left primer.
void ReplicationInteract::bringPolymeraseI() {
  lock();
  if (isRevisited()) placeLaggingPolymerases();
  // The polymerases finishing the fragments pass under the forks' names, which stay readable.
  bringToFront(forkMarks());
  fadeOut(bindingProteins, {1, 500});
  constexpr Timing building{1, 2000};
  const double from = laggingPolymerases[right].x;
  const double to = rightPolymeraseAfter(fragmentRun).at->x;
  Cue built = buildFragmentsTo(fragmentRun, building);
  // Where the other fork's polymerase comes to rest against that fork's name, as on a narrow screen, the name
  // makes way while it finishes there, and comes back once it has lifted off.
  const Point resting = *otherForkPolymeraseAfter(fragmentRun).at;
  const Point name = places.otherForkName;
  if (std::abs(resting.x - name.x) < (otherForkPolymerase.size.width + otherForkNameSize.width) / 2 &&
      std::abs(resting.y - name.y) < (otherForkPolymerase.size.height + otherForkNameSize.height) / 2) {
    fadeOut(templateNames[3], {1, 400});
    fadeIn(templateNames[3], {3000, 400});
  }
  // The polymerase on the right primer fades as it goes on off the screen, and is gone by the time it would
  // reach the edge, rather than be cut there.
  constexpr double halfWidth = 22;
  const double toTheEdge = screen.right - halfWidth - from;
  const double share = to > from ? std::clamp(toTheEdge / (to - from), 0.0, 1.0) : 0.0;
  fadeOut(laggingPolymerases[right], {1, std::max(1, static_cast<int>(building.duration * share))});
  built.then([this] {
    // Each lets go of the DNA where its fragment meets the next.
    const double lettingGo = places.primers[left].y + onLaggingPrimer.y - 30;
    tween(Nodes{polymerase3, laggingPolymerases[left]}, {.y = lettingGo, .alpha = 0}, {1, 1000});
    tween(otherForkPolymerase, {.y = otherFork.polymeraseStart.y - liftOnLettingGo, .alpha = 0}, {1, 1000});
    hide({laggingPolymerases[right], primerSites[left]});
    // Over the primers, which came to the front when she placed them.
    bringToFront(Nodes{fragmentEnds, leadingJointEnds});
    fadeIn(Nodes{fragmentEnds, leadingJointEnds[1]}, {1, 1000});
    fadeTo(primerSites[left], lit, {1, 2000}).then(unlock);
    show(polymeraseI);
    set(polymeraseI, inTheTray(polymeraseI.size.height));
    dragOnto(polymeraseI, primerSites[left]);
  });
}

// Polymerase I takes away the primer under it, and the learner hands it a piece of DNA.
void ReplicationInteract::replacePrimer(int side) {
  Node& site = primerSites[side];
  set(polymeraseI, {.at = site.position(), .scale = 1});
  for (Node& primer : primers) {
    if (targetUnder(primer, site) != nullptr) hide(primer);
  }
  // The fragment before now runs on to the next where the primer ended. The ends' marks there show once
  // polymerase I has left the nick, rather than peep out from under it.
  const Nodes ends = endsAtPrimer(fragmentEnds, side);
  for (Node& end : ends) set(end, {.x = end.x + primerLength});
  hide(ends);
  fadeOut(site, {1, 2000});
  show(dnaPieces[side]);
  dragOnto(dnaPieces[side], polymeraseI, Grip::CenterAtOnce);
}

// The DNA slips into place, and polymerase I lets go of the DNA: it lifts off, clear of the strands, and the
// learner brings it down onto the right primer. It does not run along the fragment between.
void ReplicationInteract::movePolymeraseIOn() {
  // The ends' marks come over the piece she placed, and polymerase I over them.
  bringToFront({fragmentEnds, polymeraseI});
  place(dnaPieces[left], places.primers[left]);
  show(nick);
  // Lifted off, it stands clear of the upper strand, no larger than fits between it and the screen's top
  // edge.
  const Change lifted = inTheTray(polymeraseI.size.height);
  tween(polymeraseI, {.at = Point{places.offTheDna.x, lifted.at.value().y}, .scale = lifted.scale},
        {1, 1000});
  fadeIn(endsAtPrimer(fragmentEnds, left), {500, 500});
  fadeTo(primerSites[right], lit, {1, 2000});
  dragOnto(polymeraseI, primerSites[right]);
}

// Polymerase I replaces the leading strand's primer on its way out, and the learner brings ligase to the
// nick.
void ReplicationInteract::bringLigase() {
  lock();
  bringToFront({fragmentEnds, leadingJointEnds, polymeraseI});
  place(dnaPieces[right], places.primers[right]);
  show(originNicks[0]);
  // The leading strand's primer goes from its 5' end, and the other fork's fragment grows on from its 3' end
  // over the primer's place, the way that DNA grows there, until it meets the leading strand. Polymerase I
  // comes to it from the right, off the lower strand, and keeps over the growing end all the while. The other
  // fork's name stays in view over it.
  bringToFront(forkMarks()[1]);
  // Where it would come onto that name, as on a narrow screen, the name makes way before it comes and
  // comes back once it has gone off the screen.
  // Boxes that barely touch leave the drawings apart.
  constexpr double touching = 2;
  const Point coming = places.leadingPrimer + fromBeyondTheOrigin;
  const Point name = places.otherForkName;
  if (std::abs(coming.x - name.x) < ((polymeraseI.size.width + otherForkNameSize.width) / 2) - touching &&
      std::abs(coming.y - name.y) < (polymeraseI.size.height + otherForkNameSize.height) / 2) {
    fadeOut(templateNames[3], {300, 400});
    fadeIn(templateNames[3], {3000, 400});
  }
  moveTo(polymeraseI, coming, {700, 400});
  constexpr Timing working{1100, 1300};
  moveTo(polymeraseI, places.leadingPrimer, working);
  tween(leadingPrimer, {.maskX = -primerLength}, working).then([this] { hide(leadingPrimer); });
  tween(otherForkStrands[1], {.maskX = otherFork.fragmentMaskAt(places.leadingPrimer.x - primerLength / 2)},
        working);
  const std::array<double, 2> marksAt = leadingJointMarksXOnceReplaced(screen);
  for (int end = 0; end < 2; ++end)
    tween(leadingJointEnds[end], {.x = marksAt.at(static_cast<std::size_t>(end))}, working);
  // Where the new DNA meets the leading strand, a nick is left.
  fadeIn(originNicks[1], {working.delay + working.duration - 100, 100});
  moveTo(polymeraseI, {screen.right + 70, screen.centerY + 80}, {2400, 600});
  fadeIn(endsAtPrimer(fragmentEnds, right), {2600, 400}).then([this] {
    fadeTo(primerSites[left], lit, {1, 2000}).then(unlock);
    show(ligase);
    set(ligase, inTheTray(ligase.size.height));
    dragOnto(ligase, primerSites[left]);
  });
}

// A close-up shows the nick, and the learner taps it.
void ReplicationInteract::sealNick() {
  lock();
  set(ligase, {.at = Point{places.nick.x, places.primers[left].y}, .scale = 1});
  fadeOut(primerSites[left], {1, 2000});
  // Ligase covers the nick's ends, whose marks would peep out between its lobes.
  fadeOut(endsAtPrimer(fragmentEnds, left), {1, 300});
  bringToFront({nickPointer, ligaseWindow1, ligaseWindow2, circleLigaseWindow});
  // The templates' names, which the card would lie across, make way before it shows.
  fadeOut(namesOfTheTemplates(), {1, 400});
  fadeIn(Nodes{ligaseWindow1, nickPointer}, {1, 1000});
  fadeTo(circleLigaseWindow, 0.6, {1, 1000}).then(unlock).then([this] {
    onTap(circleLigaseWindow, [this] { showNewBond(); });
  });
}

void ReplicationInteract::showNewBond() {
  lock();
  disarm(circleLigaseWindow);
  // Sealed, the two fragments are one strand, with no ends where they met.
  hide({ligaseWindow1, nick, endsAtPrimer(fragmentEnds, left)});
  show({ligaseWindow2, sealingStrand});
  fadeOut(circleLigaseWindow, {1, 500});
  // Its work done, the close-up goes back into the nick that it enlarged, opaque until it is gone, so that
  // the view and the card never show through each other.
  fadeOut(nickPointer, {2000, 500});
  tween(ligaseWindow2, {.at = places.nick, .scale = 0.01}, {2000, 1000})
      .then([this] { hide(ligaseWindow2); })
      .then(unlock)
      .then(nextStep);
  fadeIn(namesOfTheTemplates(), {2600, 400});
}

// The learner lifts ligase off the DNA, where it sealed the nick. The strand under it is whole already.
void ReplicationInteract::runLigase() {
  const double onTheNick = ligase.y;
  const double clearOfTheBar = screen.top + 44;
  onDrag(ligase,
         {.takesFocus = true,
          .onMove = [this, onTheNick, clearOfTheBar](
                        Point wanted) { set(ligase, {.y = std::clamp(wanted.y, clearOfTheBar, onTheNick)}); },
          .onDrop = [this](Point) { nextStep(); }});
}

Point ReplicationInteract::onTheLowerJoint() const {
  return {places.primers[right].x + (primerLength / 2), places.primers[right].y};
}

Point ReplicationInteract::onTheUpperJoint() const {
  return {places.leadingPrimer.x - (primerLength / 2), places.leadingPrimer.y};
}

// Ligase rises clear of the DNA, over the upper template, whose name goes first, and comes down onto the
// lower strand's joint by the origin, where the right fragment meets the other fork's leading strand. It
// seals it, lets go, and binds the upper strand's just above, where the other fork's fragment meets our
// leading strand, and seals that. The two joints face each other across a narrow gap, so there it is drawn
// small, over its own joint and reaching into the gap but not over the other, which it has yet to seal or
// has sealed. The other fork's name stays in view over it.
Cue ReplicationInteract::sealJointsByTheOrigin() {
  bringToFront(forkMarks()[1]);
  // Both names go together, rather than one before the other.
  fadeOut(namesOfTheTemplates(), {1, 400});
  const double clear = std::min(ligase.y, places.offTheDna.y);
  const Point lower = onTheLowerJoint();
  tween(ligase, {.y = clear}, {1, 500});
  moveTo(ligase, {lower.x, clear}, {501, 1000});
  moveTo(ligase, lower, {1501, 700});
  tween(ligase, {.scale = 0.5}, {1501, 700});
  // Sealed, the strand has no ends there.
  fadeOut(originNicks[0], {2201, 300});
  fadeIn(originJoint, {2201, 800});
  fadeOut(endsAtPrimer(fragmentEnds, right), {2201, 800});
  moveTo(ligase, onTheUpperJoint(), {3001, 500});
  fadeOut(originNicks[1], {3501, 300});
  return fadeOut(leadingJointEnds, {3501, 700});
}

}  // namespace corvalis
