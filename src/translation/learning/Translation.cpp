// The order of the lesson's steps.
#include "translation/learning/Translation.h"

namespace corvalis {

Translation::Translation(const Context& given) : Lesson(given, captionList(), {352, 58}) {
  // The close-up of a tRNA keeps its distance from the left edge, as the ribosome does, so that on any screen
  // it covers the first tRNA, which waits over the start codon.
  place(bondPanel, {screen.left + fourByThreeHalfWidth - screen.centerX, 0});
  addStep(&Translation::startAnimate);  // 1
  addStep(&Translation::enlargeProtein);
  addStep(&Translation::showAminoAcids);
  addStep(&Translation::showSharedStructure);
  addStep(&Translation::pointOutSideChain);  // 5
  addStep(&Translation::showTwoAminoAcids);
  addCaptionOnlyStep();
  addStep(&Translation::formPeptideBond);
  addStep(&Translation::growPolypeptide);
  addStep(&Translation::pointOutCysteines);  // 10
  addStep(&Translation::formDisulfideBridge);
  addStep(&Translation::showInsulin);
  addStep(&Translation::zoomOnPancreas);
  addStep(&Translation::zoomOnGene);
  addStep(&Translation::transcribeGene);  // 15
  addStep(&Translation::leaveNucleus);
  addStep(&Translation::bringSubunits);
  addStep(&Translation::pointOutSubunits);
  addStep(&Translation::bindSmallSubunit);
  addStep(&Translation::readCodons);  // 20
  addCaptionOnlyStep();
  addStep(&Translation::pointOutStartCodon);
  addStep(&Translation::showTRNA);
  addStep(&Translation::pointOutAnticodon);
  addStep(&Translation::compareWithCodon);  // 25
  addStep(&Translation::bindFirstTRNA);
  addStep(&Translation::bindLargeSubunit);
  addStep(&Translation::pointOutSiteP);
  addStep(&Translation::bringSecondTRNA);
  addStep(&Translation::matchSecondCodon);  // 30
  addStep(&Translation::passMethionine);
  addStep(&Translation::translocate);
  addStep(&Translation::pointOutEnds);
  addStep(&Translation::releaseFirstTRNA);
  addStep(&Translation::elongate);  // 35
  addStep(&Translation::pointOutStopCodon);
  addStep(&Translation::bindReleaseFactor);
  addCaptionOnlyStep();
  addStep(&Translation::releaseChain);
  addStep(&Translation::showPolysome);  // 40
  addStep(&Translation::joinChains);
  addStep(&Translation::secreteInsulin);
  addStep(&Translation::finish);
  unfoldChain();
}

}  // namespace corvalis
