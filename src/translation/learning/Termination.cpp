// Termination, and what becomes of the chain.
#include "translation/learning/Translation.h"

namespace corvalis {

// The codon in the A site is framed and marked STOP.
void Translation::pointOutStopCodon() {
  lock();
  const int stop = static_cast<int>(insulin::codons.size()) - 1;
  place(codonFrame, framing(codonOnStrand(stop, stop - 1)));
  fadeIn({codonFrame, stopLabel}, {1000, 500}).then(unlock);
}

// The release factor appears and glides into the A site. The learner need not wait for it.
void Translation::bindReleaseFactor() {
  fadeOut({codonFrame, stopLabel}, {1, 500});
  fadeIn(scene.releaseFactor, {1, 1000});
  moveTo(scene.releaseFactor, scene.releaseFactorDock, {1000, 1500}).then(unlock);
}

// The chain is cut from the last tRNA while the ribosome is still whole, and lifts clear of it; then
// everything else comes apart where it stands, and the chain is left on its own. A release factor that the
// learner hurried past reaches the A site first, so that it leaves from there.
void Translation::releaseChain() {
  lock();
  Image& factor = scene.releaseFactor;
  if (factor.position() != scene.releaseFactorDock || factor.alpha < 1) {
    stop(factor);
    tween(factor, {.at = scene.releaseFactorDock, .alpha = 1}, {1, 900});
  }
  PolypeptideGroup& chain = scene.polypeptideGroup;
  moveTo(chain, chain.position() + chainFreeOfTheTRNA, {1, 800});
  scene.breakUp().then(unlock);
}

// Two ribosomes at work on one mRNA are joined by a third, at the 5' end. The freed mRNA and its chain give
// way to them.
void Translation::showPolysome() {
  lock();
  if (isRevisited()) set(foldedChain, InsulinAChainLayout::closeUp);
  fadeOut({scene.mRNAStrand, scene.prime5, scene.prime3, scene.wayTo5, scene.wayTo3}, {1000, 1000});
  crossFade(scene.polypeptideGroup, threeRibosomeGroup, {1000, 1000});
  threeRibosomeGroup.assembleThirdRibosome().then(unlock);
}

// The freed chain returns. Met is cut off, the rest folds into the A chain, and the B chain joins it.
void Translation::joinChains() {
  if (isRevisited()) dispatch(ContentEvent::HIDEENDBUTTON);
  lock();
  fadeOut(threeRibosomeGroup, {1, 1000});
  fadeIn(scene.polypeptideGroup, {300, 700});
  // Met drifts off; then the rest of the chain gives way to the folded A chain, which fades in where it lies,
  // so that no amino acid passes over another.
  set(foldedChain,
      {.at = InsulinAChainLayout::closeUp.at, .scale = InsulinAChainLayout::closeUp.scale, .alpha = 0});
  scene.cutOffMet({1000, 700});
  fadeOut(scene.polypeptideGroup, {1700, 400});
  fadeIn(foldedChain, {2100, 400});
  fadeIn(foldedChain.sulphur, {2400, 400});
  tween(foldedChain, InsulinAChainLayout::overview, {2600, 1000});
  // The names come once the chains have settled, clear of the beads that pass them.
  fadeIn({chainA, chainB}, {3600, 400});
  fadeIn(foldedChain.insulinProtein, {3000, 1000}).then(unlock);
}

// A lens on one of the islet's capillaries shows the insulin leaving its beta cell from a vesicle that has
// opened at the membrane, and entering the blood.
void Translation::secreteInsulin() {
  lock();
  dispatch(ContentEvent::SHOWENDBUTTON);
  fadeOut({chainA, chainB, foldedChain}, {1, 1000});
  fadeIn(langerhans, {500, 1500});
  fadeIn({capillaryCallout, capillary}, {1500, 1500});
  place(secretedInsulin, capillary.position() + insulinOutOfTheVesicle);
  secretedInsulin.drawInTheCloseUp();
  fadeIn(secretedInsulin, {2500, 500});
  moveTo(secretedInsulin, capillary.position() + insulinInTheCapillary, {3000, 1500}).then(unlock);
}

// The lesson is over.
void Translation::finish() {
  lock();
  dispatch(ContentEvent::SHOWENDBUTTON);
  dispatch(ContentEvent::LEARNFINISH);
}

}  // namespace corvalis
