#include "replication/interact/DaughterStrandReplicationInteract.h"

#include "engine/Shapes.h"

namespace corvalis {

DaughterStrandReplicationInteract::DaughterStrandReplicationInteract(const Context& given)
    : BasePairingPanel(given, NucleicAcid::DNA) {
  trayAboveFrame();
  letterUprightAboveFrame();
  show(pieces);
  // The polymerase lies over the frame alone.
  frame().toBack();
}

void DaughterStrandReplicationInteract::startPairing() {
  // Each base starts to pair as it lands: its hydrogen bonds show faintly until the learner forms them.
  awaitPieces(Order::RightToLeft, [this](int pair) {
    fadeTo(bondsOf(pair), formingBonds, {1, 400});
    // It joins the nucleotide to the strand, and steps on to the new 3' end.
    tween(polymerase_.body, {.at = CloseUpPolymerase::at(threePrimeEnd())}, {100, 400});
    tween(polymerase_.name, {.at = CloseUpPolymerase::nameAt(threePrimeEnd())}, {100, 400});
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
  // Its strand built, polymerase III moves on along the template toward the card's left edge, and has faded
  // out before it reaches it, leaving the pairs and their bonds in full view.
  const auto& card = dynamic_cast<const Shape&>(frame());
  constexpr double insideTheLine = 3;
  const Point onward = CloseUpPolymerase::onwardTo(card.x - card.size.width / 2 + insideTheLine);
  tween(polymerase_.body, {.at = CloseUpPolymerase::at(0) + onward, .alpha = 0}, {1, 600});
  tween(polymerase_.name, {.at = CloseUpPolymerase::nameAt(0) + onward, .alpha = 0}, {1, 600});
  awaitCircles(0.5, [this](int pair) {
    show(bondsOf(pair));
    if (pair == 0) after(1000).then([this] { dispatch(PanelEvent::DAUGHTERSTRANDFINISH); });
  });
  tweenFrom(circles[lastPair], {.alpha = 0}, {1, 1000});
}

}  // namespace corvalis
