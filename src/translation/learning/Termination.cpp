// Termination, and what becomes of the chain.
#include "translation/learning/Translation.h"

namespace corvalis {

// The codon in the A site is framed and marked STOP.
void Translation::pointOutStopCodon() {
  lock();
  place(codonFrame, onStrand(184));
  fadeIn({codonFrame, stopLabel}, {1000, 500}).then(unlock);
}

// The release factor appears and glides into the A site. The learner need not wait for it.
void Translation::bindReleaseFactor() {
  fadeOut({codonFrame, stopLabel}, {1, 500});
  fadeIn(scene.releaseFactor, {1, 1000});
  moveTo(scene.releaseFactor, scene.releaseFactorDock, {1000, 1500}).then(unlock);
}

// Everything flies apart, and the chain is left on its own. A release factor that the learner hurried past
// reaches the A site first, so that it leaves straight upwards from there.
void Translation::releaseChain() {
  lock();
  Image& factor = scene.releaseFactor;
  if (factor.position() != scene.releaseFactorDock || factor.alpha < 1) {
    stop(factor);
    tween(factor, {.at = scene.releaseFactorDock, .alpha = 1}, {1, 900});
  }
  scene.breakUp().then(unlock);
}

// Two ribosomes at work on one mRNA are joined by a third, at the 5' end.
void Translation::showPolysome() {
  lock();
  if (isRevisited()) set(foldedChain, InsulinAChainLayout::closeUp);
  crossFade(scene.polypeptideGroup, threeRibosomeGroup, {1000, 1000});
  threeRibosomeGroup.assembleThirdRibosome().then(unlock);
}

// The folded A chain returns, and the B chain joins it.
void Translation::joinChains() {
  if (isRevisited()) {
    dispatch(ContentEvent::HIDEENDBUTTON);
    set(foldedChain, InsulinAChainLayout::closeUp);
  }
  lock();
  fadeOut(threeRibosomeGroup, {1, 1000});
  fadeIn({foldedChain, foldedChain.sulphur}, {500, 1000});
  tween(foldedChain, InsulinAChainLayout::overview, {1000, 1500});
  fadeIn({chainA, chainB}, {1000, 1000});
  fadeIn(foldedChain.insulinProtein, {2500, 1500}).then(unlock);
}

// Insulin grows out of the islet.
void Translation::secreteInsulin() {
  lock();
  dispatch(ContentEvent::SHOWENDBUTTON);
  bringToFront(foldedChain);
  fadeOut({chainA, chainB}, {1, 1000});
  fadeOut(foldedChain, {1, 500}).then([this] {
    set(foldedChain, {.at = langerhans.position(), .scale = 0.01});
  });
  fadeIn({langerhans, foldedChain, isletsOfLangerhansDescription}, {1500, 1500});
  fadeIn(enlargedInsulinName, {4000, 500});
  tween(foldedChain, besideIslet, {3500, 1000}).then(unlock);
}

// The lesson is over.
void Translation::finish() {
  lock();
  dispatch(ContentEvent::SHOWENDBUTTON);
  fadeOut(isletsOfLangerhansDescription, {1, 500});
  dispatch(ContentEvent::LEARNFINISH);
}

}  // namespace corvalis
