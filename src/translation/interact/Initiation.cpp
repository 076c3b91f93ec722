// Initiation: the learner fetches the mRNA and assembles the ribosome on it.
#include <algorithm>

#include "translation/interact/TranslationInteractNew.h"

namespace corvalis {

// The pancreas and an islet appear, and the learner taps the islet. The lens on the islet opens out from its
// middle, whole at once but for a moment, so that the pancreas never shows through it. Once it is open, the
// islet that it magnifies is ringed on the pancreas, with a line to the lens's rim.
void TranslationInteractNew::startAnimate() {
  lock();
  fadeIn(organ, {1000, 1000});
  constexpr double lensOpensFrom = 0.15;
  set(langerhans, {.scale = lensOpensFrom});
  fadeIn(langerhans, {2000, 150});
  tween(langerhans, {.scale = 1}, {2000, 1000});
  fadeIn(magnifiedIslet, {3000, 500});
  fadeIn(isletHighlight, {3500, 1000});
  onTap(isletHighlight, nextStep);
}

// Inside a cell, she drags the mRNA out of the nucleus, towards the rough ER, whose ribosomes make insulin.
// The pancreas has gone before the cell comes in, so that neither is seen through the other.
void TranslationInteractNew::leaveNucleus() {
  lock();
  fadeOut({organ, langerhans, magnifiedIslet, isletHighlight}, {1, 450});
  fadeIn({scene.backgroundCell, scene.backgroundCellNames, scene.boundRibosome, scene.boundRibosomeName,
          scene.roughERName, scene.mRNALast},
         {451, 550})
      .then(unlock)
      .then([this] {
        // The names of its ends, cap and tail, go as soon as it moves off under them.
        armRightwardDrag(scene.mRNALast, {}, [this] { fadeOut({scene.capName, scene.tailName}, {1, 300}); });
      });
  // The mRNA's ends are named, as in the lesson: the cap at its 5' end, and the run of adenines past the
  // break at its 3' end, its tail.
  fadeIn({scene.capName, scene.tailName}, {1000, 500});
}

// The mRNA becomes a strand of codons, and she drags the small subunit under it. Until the subunit shows, the
// caption speaks only of the mRNA. The subunit waits below the strand and keeps below it wherever she takes
// it: it never rises higher than its dock, where the strand lies along its top.
void TranslationInteractNew::bringSmallSubunit() {
  lock();
  hide({scene.capName, scene.tailName});
  holdCaption(mRNAInCytoplasm);
  if (isRevisited()) place(scene.mRNALast, scene.mRNAStart);
  // Behind the cell, which fades from 2000 ms, until the turned mRNA gives way to the strand.
  fadeIn(openCytoplasm, {1, 1000});
  fadeOut(openCytoplasm, {4100, 900});
  scene.stretchMRNA().then(unlock).then([this] {
    scene.mRNAStrand.toBack();
    show(scene.ribosomeDown);
    showCaption();
    armSmallSubunit();
  });
}

// The small subunit goes from where she let it go to the cap, binds there and slides along to the start
// codon; she drags the first tRNA onto it. The mark of the 5' end, below the cap, makes way for it while it
// binds there, and shows again once it has slid on.
void TranslationInteractNew::bringFirstTRNA() {
  moveTo(scene.ribosomeDown, scene.smallSubunitAtCap, {1, 250});
  moveTo(scene.ribosomeDown, scene.smallSubunitDock, {251, 350});
  fadeOut(scene.prime5, {1, 100});
  fadeIn(scene.prime5, {600, 200});
  show(scene.tRNA(1));
  onDragTRNA(scene.tRNA(1), scene.siteP, nextStep);
}

void TranslationInteractNew::armSmallSubunit() {
  Image& subunit = scene.ribosomeDown;
  // It keeps hold of her finger while the finger goes on above the strand, where the subunit does not follow.
  Drag drag{.takesFocus = true, .onMove = [this, &subunit](Point wanted) {
              place(subunit, {wanted.x, std::max(wanted.y, scene.smallSubunitDock.y)});
            }};
  armDocking(subunit, std::move(drag), scene.smallSubunitDock, subunit.size, nextStep, Docking::StaysPut);
}

// She drags the large subunit over it.
void TranslationInteractNew::bringLargeSubunit() {
  show(scene.ribosomeTop);
  armSubunit(scene.ribosomeTop, scene.largeSubunitDock);
}

}  // namespace corvalis
