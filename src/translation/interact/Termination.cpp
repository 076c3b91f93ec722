// Termination: the learner frees the chain, bridges it and sends the insulin on its way.
#include "translation/interact/TranslationInteractNew.h"

namespace corvalis {

// She drags the release factor onto the stop codon.
void TranslationInteractNew::bringReleaseFactor() {
  show(scene.releaseFactor);
  onDragTRNA(scene.releaseFactor, scene.releaseFactorDock, nextStep);
}

// Everything flies apart, the chain folds, and she taps the side chain of one cysteine.
void TranslationInteractNew::foldChain() {
  lock();
  scene.breakUp();
  // The chain folds once the ribosome is out of its way, and the folded chain, drawn in the same places, then
  // takes its place.
  show(foldedChain);
  hide(foldedChain.balls);
  scene.foldChain({2500, 1500}).then([this] {
    hide(scene.polypeptideGroup);
    show(foldedChain.balls);
  });
  fadeIn(foldedChain.Rs, {3500, 500});
  offerCysteine(foldedChain.circleRUp1, {2000, 2000});
}

// She taps that of the other.
void TranslationInteractNew::pointOutSecondCysteine() {
  lock();
  offerCysteine(foldedChain.circleRUp2, {1, 2000});
}

void TranslationInteractNew::offerCysteine(Node& halo, Timing timing) {
  const auto choose = [this, &halo] {
    fadeOut(halo, {1, 500});
    nextStep();
  };
  fadeTo(halo, 0.5, timing).then(unlock).then([this, &halo, choose] { onTap(halo, choose); });
}

// The two bond, the B chain appears, and she taps the two bridges between the chains.
void TranslationInteractNew::joinChains() {
  lock();
  crossFade(foldedChain.Rs, foldedChain.sulphur, {1, 500});
  tween(foldedChain, InsulinAChainLayout::overview, {1000, 1500});
  fadeIn({foldedChain.insulinProtein, foldedChain.insulinRGroups}, {2500, 1500});
  fadeIn({foldedChain.circleRDown1, foldedChain.circleRDown2}, {2500, 1500}).then(unlock).then([this] {
    armBridge(foldedChain.circleRDown1, foldedChain.circleRDown2);
    armBridge(foldedChain.circleRDown2, foldedChain.circleRDown1);
  });
}

void TranslationInteractNew::armBridge(Node& halo, const Node& other) {
  onTap(halo, [this, &halo, &other] {
    disarm(halo);
    fadeOut(halo, {1, 500});
    if (other.takesTouches()) return;
    lock();
    fadeOut(foldedChain.insulinRGroups, {500, 500}).then(nextStep);
  });
}

// The insulin leaves the beta cell that made it, and she drags it out of the islet into a capillary.
void TranslationInteractNew::secreteInsulin() {
  lock();
  const auto judge = [this](Point finger) {
    if (finger.x < screen.centerX) nextStep();
  };
  fadeOut(foldedChain, {0, 1500});
  fadeIn({langerhans, capillaryCallout, capillary}, {500, 1500});
  fadeIn(secretedInsulin, {1500, 1000}).then(unlock).then([this, judge] {
    onDrag(secretedInsulin, {.onDrop = judge});
  });
}

// The blood carries it off, and the exercise is over.
void TranslationInteractNew::finish() {
  place(secretedInsulin, capillary.position() + insulinInTheCapillary);
  dispatch(ContentEvent::LEARNFINISH);
}

}  // namespace corvalis
