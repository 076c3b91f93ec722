// Termination, and what becomes of the chain.
#include <algorithm>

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

// The view draws back, so that there is room for what comes apart. The chain is cut from the last tRNA while
// the ribosome is still whole, and lifts straight up from above the P site, the way it grew; the tRNA lifts
// off its codon; then the subunits part from the mRNA and from each other, and only then does the
// release factor leave the A site, up and away, to stay in view free of both and of the chain. The subunits
// go, the large one up and back over the 5' side, clear of the chain, and the small one down and on, below
// the strand. They stay in view, apart, free to build another chain. A release factor that the learner
// hurried past reaches the A site first, so that it leaves from there.
void Translation::releaseChain() {
  lock();
  Image& factor = scene.releaseFactor;
  if (factor.position() != scene.releaseFactorDock || factor.alpha < 1) {
    stop(factor);
    tween(factor, {.at = scene.releaseFactorDock, .alpha = 1}, {1, 900});
  }
  scene.drawBack({1, 900});
  PolypeptideGroup& chain = scene.polypeptideGroup;
  moveTo(chain, chain.position() - Point{0, TranslationSceneData::chainLiftsFree}, {300, 900});
  // It sits in the A site while the ribosome is closed round it, and goes as the subunits part: up and out,
  // to rest above the strand's letters and well under the chain, whole, ready for another stop codon.
  moveTo(factor, scene.releaseFactorDock + releaseFactorDrifts, {2100, 900});
  // The last tRNA lets go of its codon, lifting straight off it, and once the large subunit has begun to go
  // it drifts out over the strand, under the chain and behind the release factor, to stay in view, free.
  TRNAGroup& last = scene.tRNA(chainLength);
  const Point lifted = last.position() - Point{0, TranslationSceneData::tRNALiftsOff};
  moveTo(last, lifted, {700, 1400});
  moveTo(last, lifted + lastTRNADrifts, {2400, 600});
  // The large one goes back before it rises, so that its top passes under the chain's end.
  const Point largeTo = scene.largeSubunitDock + TranslationSceneData::largeSubunitDrifts;
  tween(scene.ribosomeTop, {.x = largeTo.x}, {2100, 900});
  tween(scene.ribosomeTop, {.y = largeTo.y}, {2400, 600});
  moveTo(scene.ribosomeDown, scene.smallSubunitDock + TranslationSceneData::smallSubunitDrifts, {2100, 900})
      .then(unlock);
}

// Two ribosomes at work on one mRNA are joined by a third, at the 5' end. The parted subunits, the tRNA and
// the release factor go first; then the freed mRNA, its marks and its chain; and only once all of them have
// gone do the ribosomes show, so that no two strands or chains are ever seen over each other.
void Translation::showPolysome() {
  lock();
  if (isRevisited()) set(foldedChain, InsulinAChainLayout::closeUp);
  fadeOut({scene.ribosomeTop, scene.ribosomeDown, scene.releaseFactor, scene.tRNA(chainLength)}, {1, 700});
  fadeOut({scene.mRNAStrand, scene.prime5, scene.prime3, scene.wayTo5, scene.wayTo3, scene.polypeptideGroup},
          {700, 700});
  fadeIn(threeRibosomeGroup, {1400, 600});
  // Once all of it has gone, the view comes close again, and the chain waits at full size for its return,
  // above where the ribosome stood and back over its 5' side.
  after(1400).then([this] {
    set(scene, {.at = Point{0, 0}, .scale = 1});
    place(scene.wayTo5,
          {scene.wayTo5.x * TranslationSceneData::drawnBack + scene.viewDrawnBack().x, scene.wayTo5.y});
    // On a wide screen the chain stands higher; there it comes down just far enough that its top row, Met
    // and all, is whole below the screen's top edge.
    PolypeptideGroup& chain = scene.polypeptideGroup;
    Point back = chain.position() + chainReturns;
    double top = back.y;
    for (int number = 1; number <= chainLength; ++number)
      top = std::min(top, back.y + chain.ball(number).y - ballSize.height / 2);
    back.y += std::max(0.0, screen.top + chainClearOfTheTop - top);
    place(chain, back);
  });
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
