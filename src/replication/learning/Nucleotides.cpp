// What a strand is made of, and how its bases pair.
#include "replication/learning/Replication.h"

namespace corvalis {

// The helix flattens into a ladder, and one nucleotide blinks.
void Replication::showLadder() {
  lock();
  fadeOut({dividingCell, cellBetweenDivisions, zoomWindow, chromatinOverview}, {1, 500});
  fadeIn(ladder, {500, 500});
  blink(highlight, {1, 0, 1, 0, 1}, {500, 500}).then(unlock);
}

// That nucleotide flies out of the ladder, and its three parts light up in turn.
void Replication::nameNucleotideParts() {
  lock();
  fadeOut(highlight, {500, 500});
  show(nucleotide);
  tweenFrom(nucleotide,
            {.at = Point{ladder.x + 184, screen.centerY + 40}, .scale = 0.3, .rotation = -90, .alpha = 0},
            {500, 2000});
  fadeIn(phosphateRegion, {3500, 1000});
  crossFade(phosphateRegion, sugarRegion, {5500, 1000});
  crossFade(sugarRegion, baseRegion, {7500, 1000}).then(unlock);
}

// Back at the ladder, its four pairs light up one after another.
void Replication::pointOutBasePairs() {
  lock();
  fadeOut({nucleotide, baseRegion}, {1, 1000});
  blink(rectangleHighlights[0], {1, 0}, {1000, 1000});
  blink(rectangleHighlights[1], {1, 0}, {3000, 1000});
  blink(rectangleHighlights[2], {1, 0}, {5000, 1000});
  blink(rectangleHighlights[3], {1, 0}, {7000, 1000}).then(unlock);
}

// The bases with one ring.
void Replication::showPyrimidines() {
  lock();
  crossFade(ladder, pyrimidines, {1, 1000});
  fadeIn(pyrimidineHighlight, {2000, 1000}).then(unlock);
}

// The bases with two rings.
void Replication::showPurines() {
  lock();
  fadeOut({pyrimidines, pyrimidineHighlight}, {1, 1000});
  fadeIn(purines, {1000, 1000});
  fadeIn(purineHighlight, {3000, 1000}).then(unlock);
}

// Adenine faces thymine, and their two hydrogen bonds blink.
void Replication::pairAdenineWithThymine() {
  lock();
  crossFade({purines, purineHighlight}, doubleBind, {1, 500});
  fadeIn(bind2, {1000, 500});
  blink(bind2, {0, 1, 0, 1, 0, 1}, {2000, 500}).then(unlock);
}

// Guanine faces cytosine, with three.
void Replication::pairGuanineWithCytosine() {
  lock();
  fadeOut({doubleBind, bind2}, {1, 500});
  fadeIn(tripleBind, {500, 1000}).then(unlock);
}

}  // namespace corvalis
