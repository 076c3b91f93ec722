#include "replication/interact/DaughterStrandReplicationInteract.h"

#include <algorithm>

namespace corvalis {

DaughterStrandReplicationInteract::DaughterStrandReplicationInteract(const Context& given)
    : BasePairingPanel(given, NucleicAcid::DNA) {
  trayAboveFrame();
  letterUprightAboveFrame();
  show(pieces);
  // Over the frame and under everything else.
  polymeraseName.toBack();
  polymerase.toBack();
  frame().toBack();
}

Point DaughterStrandReplicationInteract::polymeraseAt(int pair) {
  // Its body's left edge stands beside the slot after the 3' end, whose box reaches this far either side.
  // Once the strand is whole it keeps clear of the template's name and the 3' mark at the frame's edge.
  constexpr double slotReach = 20.5;
  constexpr double spacing = 45.2;
  constexpr double clearOfTheNames = -163;
  const double width = 44 * polymeraseScale;
  const double left =
      std::max(clearOfTheNames, closeUp::slots.front().x + spacing * (pair - 1) + slotReach + 2);
  return {left + width / 2, -12};
}

Point DaughterStrandReplicationInteract::nameAt(int pair) {
  // A pair's bases stand this far right of its slot's centre.
  constexpr double basesBesideTheSlot = 12;
  constexpr double spacing = 45.2;
  const double between = closeUp::slots.front().x + basesBesideTheSlot + spacing * (pair + 0.5);
  // It keeps within the enzyme's right edge, over the clamp.
  const Point enzyme = polymeraseAt(pair);
  const double onTheEnzyme = enzyme.x + (44 * polymeraseScale - nameSize.width) / 2;
  return {std::min(between, onTheEnzyme), enzyme.y};
}

int DaughterStrandReplicationInteract::threePrimeEnd() const {
  int end = lastPair + 1;
  while (end > 0 && isFilled(end - 1)) --end;
  return end;
}

void DaughterStrandReplicationInteract::startPairing() {
  // Each base starts to pair as it lands: its hydrogen bonds show faintly until the learner forms them.
  awaitPieces(Order::RightToLeft, [this](int pair) {
    fadeTo(bondsOf(pair), formingBonds, {1, 400});
    // It joins the nucleotide to the strand, and steps on to the new 3' end.
    tween(polymerase, {.at = polymeraseAt(threePrimeEnd())}, {100, 400});
    tween(polymeraseName, {.at = nameAt(threePrimeEnd())}, {100, 400});
    if (!isStrandComplete()) return;
    // Emptied, the tray goes, and the primer and its template show whole.
    fadeOut(tray(), {1, 500});
    dispatch(PanelEvent::DAUGHTERSTRANDFIRST);
  });
}

void DaughterStrandReplicationInteract::startLinking() {
  awaitPyrophosphates([this] { dispatch(PanelEvent::DAUGHTERSTRANDMIDDLE); });
}

void DaughterStrandReplicationInteract::startBonding() {
  awaitCircles(0.5, [this](int pair) {
    show(bondsOf(pair));
    if (pair == 0) after(1000).then([this] { dispatch(PanelEvent::DAUGHTERSTRANDFINISH); });
  });
  tweenFrom(circles[lastPair], {.alpha = 0}, {1, 1000});
}

}  // namespace corvalis
