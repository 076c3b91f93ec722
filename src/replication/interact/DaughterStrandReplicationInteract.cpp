#include "replication/interact/DaughterStrandReplicationInteract.h"

namespace corvalis {

DaughterStrandReplicationInteract::DaughterStrandReplicationInteract(const Context& given)
    : BasePairingPanel(given, NucleicAcid::DNA) {
  show(pieces);
}

void DaughterStrandReplicationInteract::startPairing() {
  awaitPieces(Order::RightToLeft, [this](int) {
    if (isStrandComplete()) dispatch(PanelEvent::DAUGHTERSTRANDFIRST);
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
