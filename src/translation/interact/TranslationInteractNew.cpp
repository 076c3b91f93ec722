// The order of the exercise's steps.
#include "translation/interact/TranslationInteractNew.h"

namespace corvalis {

TranslationInteractNew::TranslationInteractNew(const Context& given)
    : Exercise(given, captionList(), {352, 58}) {
  bringToFront({scene.mRNAStrand, circleASite, circleFieldDivide, scene.tRNAGroups, scene.releaseFactor,
                scene.polypeptideGroup});
  openCytoplasm.toBack();
  remember(fakeTRNA1);
  remember(fakeTRNA2);

  addStep(&TranslationInteractNew::startAnimate);  // 1
  addStep(&TranslationInteractNew::leaveNucleus);
  addStep(&TranslationInteractNew::bringSmallSubunit);
  addStep(&TranslationInteractNew::bringFirstTRNA);
  addStep(&TranslationInteractNew::bringLargeSubunit);  // 5
  addCycle(2);                                          // 6 to 12
  addCycle(3);                                          // 13 to 19
  addCycle(4);                                          // 20 to 26
  addStep(&TranslationInteractNew::elongate);
  addStep(&TranslationInteractNew::bringReleaseFactor);
  addStep(&TranslationInteractNew::foldChain);
  addStep(&TranslationInteractNew::pointOutSecondCysteine);  // 30
  addStep(&TranslationInteractNew::joinChains);
  addStep(&TranslationInteractNew::secreteInsulin);
  addStep(&TranslationInteractNew::finish);
}

// Amino acid `number` joins the chain, whose newest amino acid lets go of its tRNA.
void TranslationInteractNew::addCycle(int number) {
  addStep(&TranslationInteractNew::offerTRNAs, number);
  addStep(&TranslationInteractNew::selectAminoAcid, number);
  addStep(&TranslationInteractNew::breakBond, BondBreakingPanel::Kind{number - 1});
  addStep(&TranslationInteractNew::carryChain);
  addStep(&TranslationInteractNew::formPeptideBond, number);
  addStep(&TranslationInteractNew::moveRibosome);
  addStep(&TranslationInteractNew::translocate, number);
}

// The automatic elongation would only lead forward again, so Prev passes over it.
int TranslationInteractNew::stepBefore(int step) const {
  constexpr int elongationStep = 27;
  return step - 1 == elongationStep ? step - 2 : step - 1;
}

}  // namespace corvalis
