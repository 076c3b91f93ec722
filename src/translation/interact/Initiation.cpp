// Initiation: the learner fetches the mRNA and assembles the ribosome on it.
#include "translation/interact/TranslationInteractNew.h"

namespace corvalis {

// The pancreas and an islet appear, and the learner taps the islet.
void TranslationInteractNew::startAnimate() {
  lock();
  fadeIn(organ, {1000, 1000});
  fadeIn(langerhans, {2000, 1000});
  fadeIn(isletHighlight, {3500, 1000});
  onTap(isletHighlight, nextStep);
}

// Inside a cell, she drags the mRNA out of the nucleus.
void TranslationInteractNew::leaveNucleus() {
  lock();
  crossFade({organ, langerhans, isletHighlight}, {scene.backgroundCell, scene.mRNALast}, {1, 1000})
      .then(unlock)
      .then([this] { armRightwardDrag(scene.mRNALast); });
}

// The mRNA becomes a strand of codons, and she drags the small subunit under it. The caption, which speaks of
// the subunit, waits for it.
void TranslationInteractNew::bringSmallSubunit() {
  lock();
  holdCaption();
  if (isRevisited()) place(scene.mRNALast, scene.mRNAStart);
  scene.stretchMRNA().then(unlock).then([this] {
    scene.mRNAStrand.toBack();
    show(scene.ribosomeDown);
    showCaption();
    armSubunit(scene.ribosomeDown, scene.smallSubunitDock);
  });
}

// The small subunit, bound at the cap, slides along to the start codon; she drags the first tRNA onto it.
void TranslationInteractNew::bringFirstTRNA() {
  place(scene.ribosomeDown, scene.smallSubunitAtCap);
  moveTo(scene.ribosomeDown, scene.smallSubunitDock, {1, 600});
  show(scene.tRNA(1));
  onDragTRNA(scene.tRNA(1), scene.siteP, nextStep);
}

// She drags the large subunit over it.
void TranslationInteractNew::bringLargeSubunit() {
  show(scene.ribosomeTop);
  armSubunit(scene.ribosomeTop, scene.largeSubunitDock);
}

}  // namespace corvalis
