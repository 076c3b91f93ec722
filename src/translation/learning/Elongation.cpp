// Elongation: one cycle step by step, and then all the others.
#include "translation/learning/Translation.h"

namespace corvalis {

// The second tRNA appears.
void Translation::bringSecondTRNA() {
  lock();
  fadeIn(scene.tRNA(2), {500, 500}).then(unlock);
}

// The frame shows on its anticodon; then the tRNA settles in the A site, its anticodon paired with the codon
// there, and the frame shows on that codon.
void Translation::matchSecondCodon() {
  lock();
  place(codonFrame, scene.tRNA(2).position() + TRNAGroup::anticodonOffset);
  moveTo(scene.tRNA(2), scene.siteA, {1000, 800});
  moveTo(codonFrame, framing(codonOnStrand(1)), {1000, 800});
  blink(codonFrame, {1, 0, 1, 0}, {0, 500}).then(unlock);
}

// Methionine passes to the amino acid of the tRNA in the A site, and a close-up shows the bond forming.
void Translation::passMethionine() {
  lock();
  const auto showCloseUp = [this] {
    fadeIn(peptidePanel, {1, 1000});
    peptidePanel.start();
  };
  fadeOut(codonFrame, {1, 1000}).then([this, showCloseUp] {
    scene.attachAminoAcid(2, 1000).then(showCloseUp);
  });
  // Once the close-up has shown the reaction, it gives way to the ribosome, where Met now stands on Gly.
  listen(peptidePanel, PanelEvent::FORMULASJOINFINISH, [this] {
    unlock();
    fadeOut(peptidePanel, {1, 800});
  });
}

// The ribosome moves one codon along the strand, over the tRNAs, which stay paired with their codons. Then
// the view follows it: all slides back by a codon, so that the ribosome stands where it stood, and the
// third tRNA appears.
void Translation::translocate() {
  lock();
  fadeOut(peptidePanel, {1, 1000});
  const Timing alongTheStrand{1100, 400};
  const Timing viewFollows{1500, 400};
  for (Image* subunit : {&scene.ribosomeTop, &scene.ribosomeDown}) {
    tween(*subunit, {.x = subunit->x + insulin::codonShift}, alongTheStrand);
    tween(*subunit, {.x = subunit->x}, viewFollows);
  }
  scene.shiftOneCodon(1, viewFollows);
  fadeIn(scene.tRNA(3), {2400, 500}).then(unlock);
}

// The marks of the 5' and 3' ends blink, keeping their size, and an arrow between them shows the way the
// ribosome moves.
void Translation::pointOutEnds() {
  lock();
  fadeIn(ribosomeWay, {1, 500});
  pulse({scene.wayTo5, scene.wayTo3}, {.alpha = 0.25}, 2, {500, 500}).then(unlock);
}

// The empty tRNA leaves from the E site: it lets go of its codon and rises straight up the site's channel,
// out through the large subunit's top, and fades only once it is out. Unseen, it then goes to the top left
// corner, where the spent tRNAs of the cycles that follow leave.
void Translation::releaseFirstTRNA() {
  lock();
  fadeOut(ribosomeWay, {1, 500});
  TRNAGroup& spent = scene.tRNA(1);
  moveTo(spent, scene.siteE - Point{0, upTheESite}, {1, 1000});
  fadeOut(spent, {900, 300});
  moveTo(spent, TRNAGroup::exitPoint(screen), {1201, 300}).then(unlock);
}

// The other twenty amino acids join.
void Translation::elongate() {
  lock();
  scene.elongateFrom(3, unlock);
}

}  // namespace corvalis
