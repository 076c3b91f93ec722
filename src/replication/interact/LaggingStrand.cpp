// Primase and polymerase III make two Okazaki fragments.
#include <algorithm>

#include "replication/interact/ReplicationInteract.h"

namespace corvalis {

// The leading strand is finished, shedding its binding proteins, and the learner brings in two primases.
void ReplicationInteract::bringPrimases() {
  lock();
  const double from = isRevisited() ? places.leadingPauseX : polymerase3.x;
  const double to = places.leadingEndX;
  constexpr int duration = 3000;
  constexpr int letGo = 400;
  for (int site = 0; site < 3; ++site) {
    const double reached = bindingSites[site].x + reachesProtein;
    if (from < reached) continue;
    if (isRevisited()) show(proteinsOn(site));
    // Gone by the time the polymerase arrives.
    const int arrival = static_cast<int>(duration * (from - reached) / (from - to));
    shed(site, {std::max(1, arrival - letGo), letGo});
  }
  if (isRevisited()) buildLeadingTo(from);
  buildLeadingTo(to, {1, duration}).then([this] { offerPrimases(); });
}

void ReplicationInteract::offerPrimases() {
  fadeIn(newEnds, {1, 1000});
  fadeTo(primerSites, lit, {1, 2000});
  fadeIn(primases, {1, 2000}).then(unlock);
  dockAll(primases, {}, [this](Node& primase) {
    Node* site = targetUnder(primase, primerSites);
    if (site == nullptr) return false;
    for (const Node& docked : primases) {
      if (!docked.takesTouches() && targetUnder(docked, *site) != nullptr) return false;
    }
    place(primase, site->position());
    fadeOut(*site, {1, 2000});
    return true;
  });
}

// The learner gives them two primers, which slip in under them. Each primase makes one.
void ReplicationInteract::layPrimers() {
  show(primers);
  dockAll(primers, {.grip = Grip::CenterAtOnce, .comesToFront = true}, [this](Node& primer) {
    Node* primase = targetUnder(primer, primases);
    if (primase == nullptr) return false;
    for (const Node& docked : primers) {
      if (!docked.takesTouches() && docked.position() == primase->position()) return false;
    }
    bringToFront(*primase);
    place(primer, primase->position());
    return true;
  });
}

// The primases leave, passing behind the binding proteins on their way down, and the learner brings a
// polymerase III to each primer.
void ReplicationInteract::dockOnPrimers() {
  lock();
  bringToFront(bindingProteins);
  moveTo(primases, {screen.left - 70, screen.centerY + 80}, {1000, 2000}).then(unlock);
  hide(primerSites);
  lightingUp = {fadeTo(primerSites[right], lit, {1000, 2000}), fadeTo(primerSites[left], lit, {1000, 2000})};
  show(laggingPolymerases);
  bringToFront(laggingPolymerases);
  dockAll(laggingPolymerases, {.comesToFront = true}, [this](Node& polymerase) {
    Node* site = targetUnder(polymerase, primerSites);
    if (site == nullptr) return false;
    place(polymerase, site->position() + onPrimer);
    putOutSite(site == &primerSites[right] ? right : left);
    return true;
  });
}

// A site that is taken before it has begun to light up stays dark.
void ReplicationInteract::putOutSite(int side) {
  lightingUp.at(static_cast<std::size_t>(side)).cancel();
  fadeOut(primerSites[side], {1, 2000});
}

// The learner pulls either polymerase along; the other keeps pace, and a fragment grows behind each. Each
// binding protein that one of them reaches lets go.
void ReplicationInteract::buildFragments() {
  placeLaggingPolymerases();
  show(fragments);
  const double spacing = places.primers[right].x - places.primers[left].x;
  for (const int side : {right, left}) {
    putOutSite(side);
    slide(laggingPolymerases[side], Grip::CenterAtOnce, [this, side, spacing](double wanted) {
      const double from = laggingPolymerases[right].x;
      const double rightX = side == right ? wanted : wanted + spacing;
      set(laggingPolymerases[right], {.x = rightX});
      set(laggingPolymerases[left], {.x = rightX - spacing});
      set(fragments, {.maskX = rightX + 135});
      for (int site = 3; site < 6; ++site) {
        // The left fragment's polymerase is the one that comes to the leftmost site.
        const double reached = bindingSites[site].x + reachesProtein + (site == 3 ? spacing : 0);
        if (from >= reached && rightX < reached) shed(site, {1, 400});
      }
    });
  }
}

void ReplicationInteract::placeLaggingPolymerases() {
  place(laggingPolymerases[right], places.primers[right] + onPrimer);
  place(laggingPolymerases[left], places.primers[left] + onPrimer);
  set(fragments, {.maskX = fragmentUnmade});
}

}  // namespace corvalis
