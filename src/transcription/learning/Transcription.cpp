// The order of the lesson's steps.
#include "transcription/learning/Transcription.h"

namespace corvalis {

// The default member initialisers in the header have built the whole cast, in drawing order,
// before this body runs, so it can already mask, measure and fill those nodes.
Transcription::Transcription(const Context& given) : Lesson(given, captionList(), {360, 58}) {
  set(unwoundDna, {.maskX = openDna::maskFor(bindsAt, unwoundDna, openDna::wideBodyMiddle)});
  // Taken here, before a step can move the names along with the polymerase, so that their places
  // at the gene's first base stay known.
  for (const Node& name : strandNames) strandNamesAtFirstBase.push_back(name.x);
  show(layout.insulinProtein);
  for (const insulin::Bead& bead : insulin::foldedChainA) {
    // Chain A's beads are scaled and then shifted into the overview, while chain B's points below
    // are used as they stand.
    const Point at = insulin::overviewOrigin + bead.at * insulin::overviewScale;
    chainACircles.add<Circle>(7, at, Color{0.012, 0.753, 0.235});
  }
  for (const Point at : insulin::overviewChainB) chainBCircles.add<Circle>(7, at, Color{0.310, 0.412, 0.776});

  // The order of these calls is the order of the lesson, and the trailing numbers count
  // caption-only steps too.
  addStep(&Transcription::showChromosomeSet);  // 1
  addStep(&Transcription::pickOutChromosome11);
  addStep(&Transcription::nameGenes);
  addStep(&Transcription::copyGeneToMrna);
  addStep(&Transcription::showProteinProduct);  // 5
  addStep(&Transcription::keepArrowBouncing);
  addStep(&Transcription::pointAtTranslation);
  addStep(&Transcription::findPancreas);
  addStep(&Transcription::showBothChains);
  addStep(&Transcription::zoomOnChainA);  // 10
  addStep(&Transcription::zoomOnNucleus);
  addStep(&Transcription::zoomOnGene);
  addStep(&Transcription::markPromoter);
  addStep(&Transcription::bindFactor);
  addCaptionOnlyStep();  // 15
  addStep(&Transcription::bindPolymerase);
  addStep(&Transcription::openBubble);
  addStep(&Transcription::openDna);
  addCaptionOnlyStep();
  addStep(&Transcription::startRna);  // 20
  // This step leaves its slide up under the next one's, and nameTemplateStrand shrinks both and
  // brings back the factor, so the three must stay in this order.
  addStep(&Transcription::compareSugars);
  addStep(&Transcription::compareBases);
  addStep(&Transcription::nameTemplateStrand);
  // Leaves the strand slide open for markBubble to shrink away.
  addStep(&Transcription::nameCodingStrand);
  addStep(&Transcription::markBubble);  // 25
  addStep(&Transcription::elongate);
  addStep(&Transcription::closeHelixBehind);
  addStep(&Transcription::reachTerminator);
  addStep(&Transcription::releaseRna);
  addStep(&Transcription::showSeveralPolymerases);  // 30
  addCaptionOnlyStep();
  addStep(&Transcription::showPreMrna);
  addStep(&Transcription::addCap);
  addCaptionOnlyStep();
  addStep(&Transcription::addTail);  // 35
  addStep(&Transcription::showExonsAndIntrons);
  addStep(&Transcription::splice);
  addStep(&Transcription::leaveNucleus);
  // Step 39: 35 with a method and four with only a caption.
  addStep(&Transcription::finish);
}

}  // namespace corvalis
