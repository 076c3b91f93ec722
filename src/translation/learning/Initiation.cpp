// Initiation: the ribosome assembles on the start codon, around the first tRNA.
#include "translation/learning/Translation.h"

namespace corvalis {

// We come close to the ribosome on the rough ER, through the lens that enlarges it: the mRNA grows, becomes a
// strand of codons, and the two subunits appear above it, the small one carrying the initiator tRNA in its P
// site.
void Translation::bringSubunits() {
  lock();
  tween({scene.ribosomeOnTheRoughERLens, scene.mRNAInTheLens}, {.scale = 3, .alpha = 0}, {1, 1000});
  // The mRNA that the lens held comes out of it as the view passes in.
  set(scene.mRNALast, {.at = scene.mRNAOnTheRoughER,
                       .scale = TranslationSceneData::mRNAScaleOnTheRoughER,
                       .rotation = TranslationSceneData::mRNARotationOnTheRoughER,
                       .alpha = 0});
  tween(scene.mRNALast, {.y = screen.centerY - 30, .scale = 1, .alpha = 1}, {1, 1000});
  scene.stretchMRNA(screen.right - 26);
  fadeIn({scene.ribosomeTop, scene.ribosomeDown, scene.tRNA(1)}, {6000, 1000}).then(unlock);
}

// Both subunits pulse.
void Translation::pointOutSubunits() {
  lock();
  pulse({scene.ribosomeTop, scene.ribosomeDown}, {.scale = 0.9, .alpha = 0.5}, 2, {0, 500}).then(unlock);
}

// The small subunit binds the strand at its capped 5' end, and slides along it to the start codon. The
// initiator tRNA goes with it, lifted out of the P site as the strand comes between them and held above the
// codons that it passes; it pairs only once it stands over the start codon.
void Translation::bindSmallSubunit() {
  lock();
  const Point held{0, -TranslationSceneData::heldAboveTheStrand};
  const Point trnaFromSubunit = scene.siteP - scene.smallSubunitDock + held;
  moveTo(scene.ribosomeDown, scene.smallSubunitAtCap, {1, 500});
  moveTo(scene.tRNA(1), scene.smallSubunitAtCap + trnaFromSubunit, {1, 500});
  moveTo(scene.ribosomeDown, scene.smallSubunitDock, {501, 500}).then(unlock);
  moveTo(scene.tRNA(1), scene.siteP + held, {501, 500});
}

// A frame shows on the first three codons in turn.
void Translation::readCodons() {
  lock();
  blink(codonFrame, {1, 0, 1, 0, 1, 0}, {500, 1000});
  moveTo(codonFrame, onStrand(184), {2500, 0});
  moveTo(codonFrame, onStrand(225), {4500, 0});
  moveTo(codonFrame, startCodon, {6500, 0}).then(unlock);
}

// The frame returns to AUG, with a label.
void Translation::pointOutStartCodon() {
  lock();
  fadeIn({codonFrame, codon}, {500, 500}).then(unlock);
}

// A close-up of a tRNA with its amino acid.
void Translation::showTRNA() {
  lock();
  fadeOut({codonFrame, codon}, {500, 500});
  fadeIn(bondPanel, {1, 1000}).then([this] { bondPanel.start(); });
  listen(bondPanel, PanelEvent::TRNABINDINGEDFINISH, unlock);
}

// The close-up gives way to the first tRNA, held over the start codon, and its anticodon is framed.
void Translation::pointOutAnticodon() {
  lock();
  fadeOut(bondPanel, {1, 500});
  // A little below the anticodon's middle, so that the frame leaves the marks of its ends clear above it.
  place(codonFrame, scene.tRNA(1).position() + TRNAGroup::anticodonOffset + Point{0, 3});
  fadeIn({codonFrame, anticodon}, {1000, 500}).then(unlock);
}

// The frame passes from the anticodon to the start codon.
void Translation::compareWithCodon() {
  lock();
  fadeOut({anticodon, codonFrame}, {1, 500}).then([this] { place(codonFrame, startCodon); });
  fadeIn(codonFrame, {500, 500}).then(unlock);
}

// The tRNA comes down onto the start codon, and hydrogen bonds hold each pair of bases.
void Translation::bindFirstTRNA() {
  lock();
  fadeOut(codonFrame, {1, 400});
  moveTo(scene.tRNA(1), scene.siteP, {400, 400});
  fadeIn(startCodonBonds, {800, 200}).then(unlock);
}

// The large subunit closes over it.
void Translation::bindLargeSubunit() {
  lock();
  fadeOut(startCodonBonds, {1, 500});
  bringToFront(scene.mRNAStrand);
  moveTo(scene.ribosomeTop, scene.largeSubunitDock, {1, 1000}).then(unlock);
}

// The tRNA in the P site pulses.
void Translation::pointOutSiteP() {
  lock();
  pulse(scene.tRNA(1), {.scale = 0.9}, 2, {0, 500}).then(unlock);
}

}  // namespace corvalis
