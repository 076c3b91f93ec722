// The order of the exercise's steps.
#include "translation/interact/TranslationInteractNew.h"

namespace corvalis {

using Self = TranslationInteractNew;

TranslationInteractNew::TranslationInteractNew(const Context& given)
    : Exercise(given, captionList(), {352, 58}) {
  bringToFront({scene.mRNAStrand, circleASite, circleFieldDivide, scene.tRNAGroups, scene.releaseFactor,
                scene.polypeptideGroup});
  remember(distractors);

  addStep(&Self::startAnimate);  // 1
  addStep(&Self::leaveNucleus);
  addStep(&Self::bringSmallSubunit);
  addStep(&Self::bringFirstTRNA);
  addStep(&Self::bringLargeSubunit);    // 5
  addCycle(2, BreakingBindingTRNAMet);  // 6 to 12
  addCycle(3, BreakingBindingTRNAAsn);  // 13 to 19
  addCycle(4, BreakingBindingTRNACys);  // 20 to 26
  addStep(&Self::elongate);
  addStep(&Self::bringReleaseFactor);
  addStep(&Self::foldChain);
  addStep(&Self::pointOutSecondCysteine);  // 30
  addStep(&Self::joinChains);
  addStep(&Self::secreteInsulin);
  addStep(&Self::finish);
}

void TranslationInteractNew::addCycle(int number, BondBreakingPanel::Kind bondPanel) {
  addStep(&Self::offerTRNAs, number);
  addStep(&Self::selectAminoAcid, number);
  addStep(&Self::breakBond, bondPanel);
  addStep(&Self::carryChain);
  addStep(&Self::formPeptideBond, number);
  addStep(&Self::moveRibosome);
  addStep(&Self::translocate, number);
}

// The automatic elongation would only lead forward again, so Prev passes over it.
int TranslationInteractNew::stepBefore(int step) const {
  constexpr int elongationStep = 27;
  return step - 1 == elongationStep ? step - 2 : step - 1;
}

}  // namespace corvalis
