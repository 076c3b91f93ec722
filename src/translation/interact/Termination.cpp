// Termination: the learner frees the chain, bridges it and sends the insulin on its way.
#include "translation/interact/TranslationInteractNew.h"

namespace corvalis {

// She drags the release factor onto the stop codon.
void TranslationInteractNew::bringReleaseFactor() {
  // Once the last spent tRNA has left the E site.
  fadeOut(largeSubunitUnlettered, {500, 300});
  show(scene.releaseFactor);
  onDragTRNA(scene.releaseFactor, scene.releaseFactorDock, nextStep);
}

// Seated in the A site on the stop codon, the release factor frees the chain from the last tRNA while the
// ribosome is whole, and the view draws back, as in the lesson, to make room for what comes apart: the chain
// lifts straight up from above the P site, the way it grew; then the release factor leaves, and the subunits
// plainly part over the stop codon, the emptied tRNA drifting out from between them, before they fade. As the
// view comes close again the chain folds, and the strand fades, whole; she taps the side chain of one
// cysteine.
void TranslationInteractNew::foldChain() {
  lock();
  scene.drawBack({1, 900});
  PolypeptideGroup& chain = scene.polypeptideGroup;
  const Point freed = chain.position() - Point{0, TranslationSceneData::chainLiftsFree};
  moveTo(chain, freed, {300, 800});
  scene.breakUp(800);
  fadeOut({scene.mRNAStrand, scene.runsOnRight, scene.prime5, scene.prime3, scene.wayTo5, scene.wayTo3},
          {2900, 800});
  // The chain folds as the ribosome goes out of its way, and the folded chain, drawn in the same places with
  // the same bonds, then takes its place.
  show(foldedChain);
  hide({foldedChain.balls, foldedChain.links});
  // Met is cut off, and has gone before the rest folds, so that it never lies over the next amino acid. The
  // chain folds once the subunits have faded, in open space, never over a subunit on its way out.
  scene.cutOffMet({1200, 500});
  scene.comeClose({2800, 1200});
  scene.foldChain({2200, 1800}, freed).then([this] {
    hide(scene.polypeptideGroup);
    show({foldedChain.balls, foldedChain.links});
  });
  fadeIn({foldedChain.sideChainA6, foldedChain.sideChainA11, foldedChain.hydrogenOfA6,
          foldedChain.hydrogenOfA11, foldedChain.sideChainA7, foldedChain.sideChainA20,
          foldedChain.hydrogenOfA7, foldedChain.hydrogenOfA20},
         {4000, 200});
  offerCysteine(foldedChain.circleRUp1, {3400, 600});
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

// Each sulfur atom loses its hydrogen and the two bond, as in the lesson; the B chain appears, and she taps
// the two bridges between the chains.
void TranslationInteractNew::joinChains() {
  lock();
  const Timing leaving{1, 600};
  tween(foldedChain.hydrogenOfA6, {.at = foldedChain.hydrogenOfA6.position() + Point{-6, -14}, .alpha = 0},
        leaving);
  tween(foldedChain.hydrogenOfA11, {.at = foldedChain.hydrogenOfA11.position() + Point{6, -14}, .alpha = 0},
        leaving);
  crossFade({foldedChain.sideChainA6, foldedChain.sideChainA11}, foldedChain.sulphur, {400, 500});
  // Drawn back, as part of insulin, its beads stand alone, as in the lesson: the bonds give way to the
  // picture.
  tween(foldedChain, InsulinAChainLayout::overview, {1000, 1500});
  fadeOut(foldedChain.links, {2500, 1500});
  // The side chains of A7 and A20 give way to those of the open bridges as these come in.
  fadeOut({foldedChain.sideChainA7, foldedChain.sideChainA20, foldedChain.hydrogenOfA7,
           foldedChain.hydrogenOfA20},
          {2500, 1500});
  for (Image* hydrogen : foldedChain.bridgeHydrogens) fadeIn(*hydrogen, {2500, 1500});
  fadeIn({foldedChain.insulinProtein, foldedChain.insulinRGroups}, {2500, 1500});
  fadeIn({foldedChain.circleRDown1, foldedChain.circleRDown2}, {2500, 1500}).then(unlock).then([this] {
    armBridge(0);
    armBridge(1);
  });
}

// Its two sulfur atoms lose their hydrogens and bond.
void TranslationInteractNew::armBridge(int bridge) {
  Node& halo = bridge == 0 ? foldedChain.circleRDown1 : foldedChain.circleRDown2;
  const Node& other = bridge == 0 ? foldedChain.circleRDown2 : foldedChain.circleRDown1;
  onTap(halo, [this, bridge, &halo, &other] {
    disarm(halo);
    fadeOut(halo, {1, 500});
    for (const int atom : {2 * bridge, 2 * bridge + 1}) {
      Image& hydrogen = *foldedChain.bridgeHydrogens.at(atom);
      tween(hydrogen, {.at = hydrogen.position() + FoldedChain::hydrogenLeaving.at(atom), .alpha = 0},
            {1, 600});
    }
    // Under the picture with both bridges open lies the one with this bridge joined; past the first bridge,
    // the finished protein.
    if (other.takesTouches()) {
      show(*foldedChain.bridgeJoined.at(bridge));
      fadeOut(foldedChain.insulinRGroups, {500, 500});
      return;
    }
    lock();
    fadeOut({*foldedChain.bridgeJoined[0], *foldedChain.bridgeJoined[1], foldedChain.insulinRGroups},
            {500, 500})
        .then(nextStep);
  });
}

// The insulin leaves the beta cell that made it, and she drags it out of the islet into a capillary. The
// model has gone before the islet comes in, so that it never lies across the views.
void TranslationInteractNew::secreteInsulin() {
  lock();
  const auto judge = [this](Point finger) {
    if (finger.x < screen.centerX) nextStep();
  };
  fadeOut(foldedChain, {0, 700});
  fadeIn({langerhans, capillaryCallout, capillary, insulinByTheVesicle}, {700, 1300});
  place(secretedInsulin, langerhans.position() + insulinInTheIslet - SecretedInsulin::ringAt);
  secretedInsulin.drawInTheIslet();
  fadeIn(secretedInsulin, {1500, 1000}).then(unlock).then([this, judge] {
    onDrag(secretedInsulin, {.onDrop = judge});
  });
}

// The blood carries it off, and the exercise is over. The lens on the capillary shows how: the insulin leaves
// her finger for the vesicle that has opened at the beta cell's membrane, growing to the size at which the
// lens draws it. There its ring closes round the molecules that the vesicle has let out, which are the same
// insulin: they dim as it gathers them, so that one batch is seen, not two. It crosses the narrow gap below,
// enters the capillary through the wall on the cell's side, and rides a little way along in the blood.
void TranslationInteractNew::finish() {
  const Timing leavingHerFinger{1, 250};
  fadeOut(secretedInsulin, leavingHerFinger);
  secretedInsulin.enterTheCloseUp({1, 600});
  moveTo(secretedInsulin, capillary.position() + insulinOutOfTheVesicle, {leavingHerFinger.duration, 0});
  fadeOut(insulinByTheVesicle, {250, 200});
  fadeIn(secretedInsulin, {400, 300});
  moveTo(secretedInsulin, capillary.position() + insulinThroughTheWall, {700, 600});
  moveTo(secretedInsulin, capillary.position() + insulinInTheCapillary, {1300, 600});
  dispatch(ContentEvent::LEARNFINISH);
}

}  // namespace corvalis
