// Four enzymes build the lagging strand, fragment by fragment.
#include <algorithm>
#include <array>

#include "replication/learning/Replication.h"

namespace corvalis {

// Polymerase III tries to follow the fork along the lower template: it comes in between the two strands and
// heads left toward the fork, close above the template's bases but never on them, since without a primer it
// has nothing to bind to. It stops short of the fork: an arrow from it toward the fork is crossed out, since
// it could build only the other way. It turns back away from the fork, the way that it would build the
// lagging strand's pieces, and waits there, unbound: the crossed-out arrow stays beside it on the fork's
// side, and on the other, past its name, an arrow points the way that it can build.
void Replication::tryOtherTemplate() {
  lock();
  if (isRevisited()) show(leadingHighlight);
  fadeOut(leadingHighlight, {1, 500});
  const Point hovering = Point{fromCenter(betweenTheProteins, 0).x, hoverY()};
  // Its name goes with it, beside it.
  constexpr Point name = hoveringNameBeside;
  set(polymerase3, {.at = hovering + Point{approachFrom, 0}, .scale = hoverScale, .alpha = 0});
  set(hoveringPolymeraseName, {.at = hovering + Point{approachFrom, 0} + name, .alpha = 0});
  fadeIn(Nodes{polymerase3, hoveringPolymeraseName}, {500, 600});
  moveTo(polymerase3, hovering, {500, 1500});
  moveTo(hoveringPolymeraseName, hovering + name, {500, 1500});
  const Point stopped = hovering - Point{triedToward, 0};
  moveTo(polymerase3, stopped, {2100, 900});
  moveTo(hoveringPolymeraseName, stopped + name, {2100, 900});
  set(towardTheFork, {.at = stopped + crossBeside, .alpha = 0});
  // The cross lies on the arrow's shaft, its head in view beyond it.
  constexpr Point onTheShaft{4, 0};
  set(polymerase3BadAnswer, {.at = stopped + crossBeside + onTheShaft, .scale = 1.2, .alpha = 0});
  bringToFront(Nodes{towardTheFork, polymerase3BadAnswer});
  fadeIn(towardTheFork, {3000, 300});
  fadeIn(polymerase3BadAnswer, {3300, 200});
  // It drifts back the way that it could build, the crossed-out arrow with it, and waits there.
  const Point waiting = hovering + Point{turnedBack, 0};
  moveTo(polymerase3, waiting, {3700, 1400});
  moveTo(hoveringPolymeraseName, waiting + name, {3700, 1400});
  tween(towardTheFork, {.at = waiting + crossBeside}, {3700, 1400});
  tween(polymerase3BadAnswer, {.at = waiting + crossBeside + onTheShaft}, {3700, 1400});
  tween(polymerase3BadAnswer, {.scale = 0.8}, {4700, 400});
  // The way that it can build points on from its name, on that side.
  set(buildsAwayFromTheFork, {.at = waiting + name + arrowBeside, .alpha = 0});
  bringToFront(buildsAwayFromTheFork);
  fadeIn(buildsAwayFromTheFork, {5201, 600});
  after(7001).then(unlock);
}

// Two primases each leave a primer on the template. The leading strand is a finished double helix that no
// enzyme can pass through, so they come up to the lagging template from its open side, below, and go back
// down that way. The template's name makes room for them there; the fork's stays, clear of the primer's.
void Replication::layPrimers() {
  lock();
  // The polymerase that turned back makes way for them.
  tween(polymerase3, {.y = polymerase3.y + 30, .alpha = 0}, {1, 400});
  fadeOut(Nodes{towardTheFork, polymerase3BadAnswer, buildsAwayFromTheFork, hoveringPolymeraseName},
          {1, 400});
  for (int which = 0; which < 2; ++which) {
    const Point primer = places.primers[which];
    const Point below{primer.x, primaseBelow(screen, primer.y)};
    set(primases[which], {.at = below, .alpha = 0});
    const int delay = 300 + (400 * which);
    fadeIn(primases[which], {delay, 600});
    moveTo(primases[which], primer, {delay, 1800}).then([this, which] {
      show(primers[which]);
      if (which == 1) show(captionsRNAPrimer);
    });
    tween(primases[which], {.at = below, .alpha = 0}, {4500, 1500});
  }
  fadeOut(captionsLaggingStrand, {1, 300});
  fadeIn(captionsLaggingStrand, {6000, 500}).then(unlock);
}

// A polymerase III lands at the 3' end of each primer. The lagging template's name makes way for them as they
// come up past it, and so does the other fork's, where the one by the origin would cover it: it goes above
// the DNA at the right, where it stands in the next step too, and stays in view.
void Replication::dockOnPrimers() {
  lock();
  show(laggingPolymerases);
  fadeOut(captionsRNAPrimer, {400, 1});
  fadeOut(captionsLaggingStrand, {1, 300});
  fadeIn(captionsLaggingStrand, {1700, 300});
  if (coversTheOtherForksName(places.primers[0] + onLaggingPrimer)) {
    fadeOut(captionsOtherFork, {800, 400}).then([this] {
      set(captionsOtherFork, {.at = otherForkNameAboveTheDna()});
      fadeIn(captionsOtherFork, {1, 400});
    });
  }
  // Like the primases, they come up from below, not through the leading strand's double helix, each to its
  // primer's 3' end. The binding proteins stay on the template, each until a polymerase copies the strand
  // up to it.
  for (int which = 0; which < 2; ++which) {
    const Point docked = places.primers[which] + onLaggingPrimer;
    set(laggingPolymerases[which], {.at = Point{docked.x, primaseBelow(screen, docked.y)}, .alpha = 0});
    const int delay = 1 + (300 * which);
    fadeIn(laggingPolymerases[which], {delay, 500});
    Cue landed = moveTo(laggingPolymerases[which], docked, {delay, 1700});
    if (which == 1) landed.then(unlock);
  }
  // The origin's mark and name stay in view over the polymerase that sits at the origin.
  bringToFront(originMark);
}

// The fragments grow away from the fork, each pushing off the binding proteins in its way: one from the left
// primer to the right one, and one from a primer nearer the fork, out of sight, to the left primer. The
// polymerase on the right primer builds on past the origin, as the other fork's leading strand, and goes on
// off the screen; the other fork's own builds that fork's first fragment on the upper template, from the
// right edge to the leading strand's primer. A ring shows where two fragments meet.
void Replication::buildFragments() {
  lock();
  show({fragments, otherForkStrands, otherForkPolymerase});
  set(polymerase3,
      {.at = places.primers[1] + onLaggingPrimer - Point{fragmentSpacing, 0}, .scale = 1, .alpha = 1});
  bringToFront(polymerase3);
  set(otherForkPolymerase, {.at = otherFork.polymeraseStart});
  // Over the end mark of the leading strand's primer, which it passes.
  bringToFront(otherForkPolymerase);
  // The fork's mark stays in view over the polymerase that comes in past it from the fork's side.
  bringToFront(captionsReplicationFork);
  constexpr int duration = 2000;
  constexpr int letGo = 400;
  // Each fragment grows from its primer's 3' end until it meets the next primer, at one pace for them all.
  constexpr double travel = fragmentRun - fragmentStart;
  const auto timeFor = [](double run) { return std::max(1, static_cast<int>(duration * run / travel)); };
  for (int protein = 3; protein < 6; ++protein) {
    const auto reached = runReaching(bindingProteins[protein].x, laggingPolymerases[1].x);
    if (!reached) continue;
    // Gone by the time the polymerase arrives.
    const int arrival = timeFor(*reached);
    const int start = std::max(1, arrival - letGo);
    fadeOut(bindingProteins[protein], {start, std::max(1, arrival - start)});
  }
  tween(polymerase3, {.x = polymerase3.x + travel}, {1, duration});
  tween(laggingPolymerases[1], {.x = laggingPolymerases[1].x + travel}, {1, duration});
  set(fragments, {.maskX = fragmentUnmade + fragmentStart});
  tween(fragments, {.maskX = fragmentUnmade + fragmentRun}, {1, duration}).then([this] {
    set(fragments, {.maskX = fragmentMade});
  });
  // The other fork's two keep the same pace, each its strand's growing end under it, until the one on the
  // right primer has left the screen and the other has reached the leading strand's primer.
  const double rightRun = otherFork.rightPolymeraseEndX - laggingPolymerases[0].x;
  // The other fork's name then goes above the DNA, making way for the bracket along that fork's fragment,
  // unless it stands there already.
  tween(laggingPolymerases[0], {.x = otherFork.rightPolymeraseEndX}, {1, timeFor(rightRun)}).then([this] {
    if (captionsOtherFork.position() == otherForkNameAboveTheDna()) return;
    fadeOut(captionsOtherFork, {1, 300}).then([this] {
      set(captionsOtherFork, {.at = otherForkNameAboveTheDna()});
      fadeIn(captionsOtherFork, {1, 400});
    });
  });
  tween(otherForkStrands[0],
        {.maskX = otherFork.leadingMaskAt(otherFork.rightPolymeraseEndX - endBehindPolymerase)},
        {1, timeFor(rightRun)});
  const double fragmentEnd = otherFork.fragmentEndX();
  const int otherTime = timeFor(otherFork.polymeraseStart.x - fragmentEnd);
  tween(otherForkPolymerase, {.x = fragmentEnd}, {1, otherTime});
  tween(otherForkStrands[1], {.maskX = otherFork.fragmentMaskAt(fragmentEnd)}, {1, otherTime});
  // Each lets go of the DNA where its fragment meets the next, sinking a little away from the other molecule,
  // to the side that it came from, clear of the lagging template's name.
  constexpr double sinkOnLettingGo = 8;
  const double lettingGo = places.primers[1].y + onLaggingPrimer.y + sinkOnLettingGo;
  tween(Nodes{polymerase3, laggingPolymerases[1]}, {.y = lettingGo, .alpha = 0}, {duration, 1000});
  tween(otherForkPolymerase, {.y = otherFork.polymeraseStart.y - liftOnLettingGo, .alpha = 0},
        {duration, 1000});
  // The fragments' ends show over the ring that marks where they meet.
  bringToFront(fragmentEnds);
  fadeIn(Nodes{fragmentEnds, leadingJointEnds[1]}, {4001, 1000});
  // The third fragment's name shows over the origin's mark where the screen is narrow.
  bringToFront(upperOkazakiName);
  fadeIn(Nodes{okazakiBrackets, upperOkazakiBracket, upperOkazakiName}, {4001, 1000});
  tween(okazakiCircleWindow, {.scale = 1, .alpha = 1}, {4001, 1000}).then(unlock);
}

// Polymerase I replaces the primers, and leaves DNA in their place: two of them the lagging primers, at the
// same time, and then one of those the leading strand's. Each comes down onto its primer from off the DNA and
// lifts off again once it is done there, never running along a strand between them nor crossing from one to
// the other. It is smaller than polymerase III, and clear of the other fork's name.
void Replication::replacePrimers() {
  lock();
  constexpr double descent = 40;
  // On a lagging primer each stands over the primer's own letters and the gap above, clear of the template's
  // letters below.
  const std::array<Point, 2> onThePrimers{places.primers[0] + overALaggingPrimer,
                                          places.primers[1] + overALaggingPrimer};
  set(largePolymeraseI, {.at = onThePrimers[0] - Point{0, descent}, .scale = 0.75, .alpha = 0});
  set(leftPolymeraseI, {.at = onThePrimers[1] - Point{0, descent}, .scale = 0.75, .alpha = 0});
  bringToFront(Nodes{largePolymeraseI, leftPolymeraseI, captionsOtherFork});
  // The fragments' end marks at each primer make way while it works there, and come back where the fragment
  // now ends once it has lifted off.
  for (int primer = 0; primer < 2; ++primer) {
    fadeOut(endsAtPrimer(fragmentEnds, primer), {1, 400});
    fadeIn(endsAtPrimer(fragmentEnds, primer), {3100, 400});
  }
  tween(okazakiCircleWindow, {.scale = 0.01, .alpha = 0}, {1, 1000});
  fadeOut(Nodes{okazakiBrackets, upperOkazakiBracket, upperOkazakiName}, {1, 1000});
  // The other fork's name goes back between the strands as the brackets go.
  fadeOut(captionsOtherFork, {1, 400}).then([this] {
    set(captionsOtherFork, {.at = places.otherForkName});
    fadeIn(captionsOtherFork, {1, 400});
  });
  // Each fragment now runs on to the next where the primer ended.
  const auto replace = [this](int primer) {
    hide(primers[primer]);
    for (Node& end : endsAtPrimer(fragmentEnds, primer)) set(end, {.x = end.x + primerLength});
  };
  const auto liftOff = [this](Image& enzyme, Point from, Timing timing) {
    return tween(enzyme, {.y = from.y - descent, .alpha = 0}, timing);
  };
  const auto comeDown = [this](Point onto, int at, int duration) {
    moveTo(largePolymeraseI, onto - Point{0, descent}, {at, 1});
    return tween(largePolymeraseI, {.at = onto, .alpha = 1}, {at + 1, duration});
  };
  // Each stands on its primer while the primer gives way to DNA there.
  tween(leftPolymeraseI, {.at = onThePrimers[1], .alpha = 1}, {1, 700});
  tween(largePolymeraseI, {.at = onThePrimers[0], .alpha = 1}, {1, 700});
  fadeOut(primers[1], {711, 1700}).then([this, replace] {
    replace(1);
    show(nick);
  });
  fadeOut(primers[0], {711, 1700}).then([replace] { replace(0); });
  liftOff(leftPolymeraseI, onThePrimers[1], {2500, 600});
  liftOff(largePolymeraseI, onThePrimers[0], {2500, 600});
  // The leading strand's primer goes from its 5' end, and the other fork's fragment grows on from its 3' end
  // over the primer's place, the way that DNA grows there, until it meets the leading strand. Polymerase I
  // keeps over the growing end all the while, above the gap between the molecules, where that name stands.
  const Point overTheLeadingPrimer = places.leadingPrimer + Point{0, -14};
  comeDown(overTheLeadingPrimer + fromBeyondTheOrigin, 3550, 650);
  constexpr Timing working{4203, 1300};
  moveTo(largePolymeraseI, overTheLeadingPrimer, working);
  tween(leadingPrimer, {.maskX = -primerLength}, working).then([this] { hide(leadingPrimer); });
  tween(otherForkStrands[1], {.maskX = otherFork.fragmentMaskAt(places.leadingPrimer.x - primerLength / 2)},
        working);
  const std::array<double, 2> marksAt = leadingJointMarksXOnceReplaced(screen);
  for (int end = 0; end < 2; ++end)
    tween(leadingJointEnds[end], {.x = marksAt.at(static_cast<std::size_t>(end))}, working);
  // Where the new DNA meets the leading strand, a nick is left.
  fadeIn(upperOriginNick, {working.delay + working.duration - 100, 100});
  liftOff(largePolymeraseI, overTheLeadingPrimer, {5503, 500}).then(unlock);
}

// Ligase lands on the nick, seals it where it lies, and lets go of the DNA there. Another seals the two
// joints by the origin in the same way: first the lower strand's, where the right fragment meets the other
// fork's leading strand, and then the upper strand's, where the other fork's fragment meets our leading
// strand.
void Replication::sealNick() {
  lock();
  if (isRevisited()) set(largePolymeraseI, {.at = places.supply, .alpha = 0});
  // Each comes onto its nick from off the DNA, toward her, and leaves the same way, never along the strand
  // nor through the other strand's letters. The nicks lie on the two new molecules, face to face across a
  // narrow gap: each ligase is drawn small, over its nick's backbone and its own strand's bases, reaching
  // into the gap but not over the other molecule.
  static constexpr double small = 0.5;
  static constexpr double far = 0.3;
  constexpr double intoItsStrand = 3;
  const Point onTheNick{places.nick.x, places.nick.y + intoItsStrand};
  const auto land = [this](Image& enzyme, Point on, Timing timing) {
    set(enzyme, {.at = on, .scale = far, .alpha = 0});
    return tween(enzyme, {.scale = small, .alpha = 1}, timing);
  };
  const auto leave = [this](Image& enzyme, Timing timing) {
    return tween(enzyme, {.scale = far, .alpha = 0}, timing);
  };
  land(ligase, onTheNick, {1, 1500});
  set(sealingStrand, {.maskX = 0});
  fadeIn(sealingStrand, {1501, 800});
  // Sealed, the two fragments are one strand, with no ends there.
  fadeOut(Nodes{nick, endsAtPrimer(fragmentEnds, 1)}, {1501, 800});
  leave(ligase, {2301, 1500});

  const Point onTheLowerJoint{places.primers[0].x + (primerLength / 2), onTheNick.y};
  const Point onTheUpperJoint{places.leadingPrimer.x - (primerLength / 2),
                              places.leadingStart.y + upperBackbone - intoItsStrand};
  set(originLigase, {.at = onTheLowerJoint, .scale = far, .alpha = 0});
  // Over the ends' marks, which they cover where they work, and under the other fork's name.
  bringToFront(Nodes{ligase, originLigase, captionsOtherFork});
  // The origin's mark and name stay in view over the one that comes and goes through the name.
  bringToFront(originMark);
  land(originLigase, onTheLowerJoint, {1001, 1000});
  fadeIn(originJoint, {2001, 600});
  fadeOut(endsAtPrimer(fragmentEnds, 0), {2001, 600});
  // It lets go of the lower strand, and then binds the upper strand, where it stays a while as that joint is
  // sealed.
  leave(originLigase, {2601, 300}).then([this, land, leave, onTheUpperJoint] {
    land(originLigase, onTheUpperJoint, {1, 400});
    fadeOut(upperOriginNick, {401, 300});
    fadeOut(leadingJointEnds, {401, 700});
    leave(originLigase, {1500, 600}).then(unlock);
  });
}

}  // namespace corvalis
