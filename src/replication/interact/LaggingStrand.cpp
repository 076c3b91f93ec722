// Primase and polymerase III make two Okazaki fragments.
#include <algorithm>
#include <array>

#include "replication/interact/ReplicationInteract.h"

namespace corvalis {
namespace {

/// From the primer that a primase has made to where it then stands aside, on the template beyond the primer's
/// 3' end: on the right low enough to clear the other fork's name above it, on the left high enough to clear
/// the binding protein below it.
constexpr std::array<Point, 2> besideItsPrimer{{{44, 18}, {44, 6}}};

}  // namespace

// The leading strand is finished, shedding its binding proteins, and the learner brings in two primases.
void ReplicationInteract::bringPrimases() {
  lock();
  // The caption says what the lagging strand is: the lower template is named for it.
  crossFade(templatesByTheirEnds[1], templateNames[1], {1, 600});
  const double from = isRevisited() ? places.leadingPauseX : polymerase3.x;
  const double to = places.leadingEndX;
  constexpr int duration = 3000;
  constexpr int letGo = 400;
  for (int site = 0; site < 3; ++site) {
    const double reached = bindingSites[site].x + reachesProtein;
    if (from < reached) continue;
    if (isRevisited()) show(proteinsOn(site));
    // Gone by the time the polymerase arrives, however soon that is.
    const int arrival = static_cast<int>(duration * (from - reached) / (from - to));
    const int fading = std::clamp(arrival - 1, 1, letGo);
    shed(site, {std::max(1, arrival - fading), fading});
  }
  if (isRevisited()) buildLeadingTo(from);
  buildLeadingTo(to, {1, duration}).then([this] { offerPrimases(); });
}

void ReplicationInteract::offerPrimases() {
  fadeIn(Nodes{newEnds, leadingJointEnds[0]}, {1, 1000});
  fadeTo(primerSites, lit, {1, 2000});
  set(primases, inTheTray(60));  // as tall as their picture
  fadeIn(primases, {1, 2000}).then(unlock);
  dockAll(primases, {}, [this](Node& primase) {
    Node* site = targetUnder(primase, primerSites);
    if (site == nullptr) return false;
    for (const Node& docked : primases) {
      if (!docked.takesTouches() && targetUnder(docked, *site) != nullptr) return false;
    }
    set(primase, {.at = site->position(), .scale = 1});
    fadeOut(*site, {1, 2000});
    return true;
  });
}

// The learner gives them two primers, which each primase has made where it sits, under it; it then steps
// aside along the template, past the primer's 3' end, where it finished, so that the primer shows whole.
void ReplicationInteract::layPrimers() {
  show(primers);
  // The binding protein that it comes to lies over it.
  bringToFront(bindingProteins);
  dockAll(primers, {.grip = Grip::CenterAtOnce, .comesToFront = true}, [this](Node& primer) {
    Node* primase = targetUnder(primer, primases);
    if (primase == nullptr) return false;
    // A primase that has made its primer is moving off it, or has.
    Node* site = targetUnder(*primase, primerSites);
    if (site == nullptr || primase->position() != site->position()) return false;
    place(primer, site->position());
    // It lies over the primer that it has made, under the binding proteins, until it has stepped aside.
    bringToFront(Nodes{*primase, bindingProteins});
    const auto side = static_cast<std::size_t>(site == &primerSites[right] ? right : left);
    moveTo(*primase, site->position() + besideItsPrimer.at(side), {1, 600});
    return true;
  });
}

// The primases leave, each fading where it stands by the primer that it made, and the learner brings a
// polymerase III to each primer.
void ReplicationInteract::dockOnPrimers() {
  lock();
  // Neither moves nor swells as it goes, which over the template's letters would read as gliding along it: a
  // primase's work ends at its primer.
  fadeOut(primases, {1000, 1200});
  after(3000).then(unlock);
  hide(primerSites);
  lightingUp = {fadeTo(primerSites[right], lit, {1000, 2000}), fadeTo(primerSites[left], lit, {1000, 2000})};
  show(laggingPolymerases);
  set(laggingPolymerases, inTheTray(76));
  bringToFront(laggingPolymerases);
  dockAll(laggingPolymerases, {.comesToFront = true}, [this](Node& polymerase) {
    Node* site = targetUnder(polymerase, primerSites);
    if (site == nullptr) return false;
    set(polymerase, {.at = site->position() + onLaggingPrimer, .scale = 1});
    putOutSite(site == &primerSites[right] ? right : left);
    // The origin's mark and name stay in view over the polymerase that sits by the origin.
    bringToFront(templateNames[4]);
    return true;
  });
}

// A site that is taken before it has begun to light up stays dark.
void ReplicationInteract::putOutSite(int side) {
  lightingUp.at(static_cast<std::size_t>(side)).cancel();
  fadeOut(primerSites[side], {1, 2000});
}

// The learner pulls either polymerase along, and the other keeps pace. So does a third, which comes in from a
// primer nearer the fork, out of sight. Each fragment grows behind its polymerase, away from the fork, up to
// the next primer, and each binding protein that a polymerase reaches lets go. The polymerase on the right
// primer builds on past the origin, as the other fork's leading strand, and goes on off the screen; the other
// fork's own, keeping pace too, builds that fork's first fragment on the upper template, from the right edge
// up to the leading strand's primer.
void ReplicationInteract::buildFragments() {
  placeLaggingPolymerases();
  show({fragments, polymerase3, otherForkStrands, otherForkPolymerase});
  bringToFront({polymerase3, otherForkPolymerase});
  // The other fork's name stays in view over its polymerase.
  bringToFront(forkMarks()[1]);
  for (const int side : {right, left}) {
    putOutSite(side);
    slide(laggingPolymerases[side], Grip::CenterAtOnce, [this, side](double wanted) {
      const double from = fragmentRunSoFar();
      const double leftX = side == left ? wanted : wanted - fragmentSpacing;
      const double to = std::clamp(leftX - places.primers[left].x, from, fragmentRun);
      buildFragmentsTo(to);
      for (int site = 3; site < 6; ++site) {
        const auto reached = runReaching(bindingSites[site].x, places.primers[left].x);
        if (reached && from < *reached && to >= *reached) shed(site, {1, 400});
      }
    });
  }
}

Change ReplicationInteract::rightPolymeraseAfter(double run) const {
  return {.at = Point{otherFork.rightPolymeraseXAfter(run), places.primers[right].y + onLaggingPrimer.y},
          .alpha = 1};
}

Change ReplicationInteract::otherForkPolymeraseAfter(double run) const {
  return {.at = Point{otherFork.fragmentPolymeraseXAfter(run), otherFork.polymeraseStart.y}};
}

std::array<Change, 2> ReplicationInteract::otherForkStrandsAfter(double run) const {
  return {Change{.maskX = otherFork.leadingMaskAt(otherFork.rightPolymeraseXAfter(run))},
          Change{.maskX = otherFork.fragmentMaskAt(otherFork.fragmentPolymeraseXAfter(run))}};
}

void ReplicationInteract::placeLaggingPolymerases() {
  place(laggingPolymerases[right], places.primers[right] + onLaggingPrimer);
  place(laggingPolymerases[left], places.primers[left] + onLaggingPrimer);
  place(polymerase3, places.primers[left] + onLaggingPrimer - Point{fragmentSpacing, 0});
  buildFragmentsTo(0);
}

double ReplicationInteract::fragmentRunSoFar() const {
  return laggingPolymerases[left].x - places.primers[left].x;
}

void ReplicationInteract::buildFragmentsTo(double run) {
  const double leftX = places.primers[left].x + run;
  set(polymerase3, {.x = leftX - fragmentSpacing});
  set(laggingPolymerases[left], {.x = leftX});
  set(laggingPolymerases[right], rightPolymeraseAfter(run));
  set(otherForkPolymerase, otherForkPolymeraseAfter(run));
  const auto strands = otherForkStrandsAfter(run);
  for (int which = 0; which < 2; ++which) set(otherForkStrands[which], strands.at(which));
  set(fragments, {.maskX = fragmentMaskAfter(run)});
}

Cue ReplicationInteract::buildFragmentsTo(double run, Timing timing) {
  const double leftX = places.primers[left].x + run;
  tween(polymerase3, {.x = leftX - fragmentSpacing}, timing);
  tween(laggingPolymerases[left], {.x = leftX}, timing);
  tween(laggingPolymerases[right], rightPolymeraseAfter(run), timing);
  tween(otherForkPolymerase, otherForkPolymeraseAfter(run), timing);
  const auto strands = otherForkStrandsAfter(run);
  for (int which = 0; which < 2; ++which) tween(otherForkStrands[which], strands.at(which), timing);
  return tween(fragments, {.maskX = fragmentUnmade + run}, timing).then([this, run] {
    set(fragments, {.maskX = fragmentMaskAfter(run)});
  });
}

}  // namespace corvalis
