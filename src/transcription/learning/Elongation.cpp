// The polymerase travels to the end of the gene, and others follow it.
#include "transcription/learning/Transcription.h"

namespace corvalis {

// The polymerase moves on with its bubble, five nucleotides join inside it, and the oldest ones leave from
// its back, where the DNA has closed again.
void Transcription::elongate() {
  lock();
  hide({textTemplateStrand, textCodingStrand, threePrime, fivePrime, lowerThreePrime, lowerFivePrime,
        threeFiveText});
  fadeOut(bubbleHighlight, {1, 500});
  movePolymeraseTo(7, {1, 1000});
  rna.grow(3, 8, 2001);
  after(6502).then(unlock);
}

// The polymerase reaches the terminator, and the last five nucleotides join.
void Transcription::reachTerminator() {
  lock();
  fadeIn(terminator, {1, 500});
  movePolymeraseTo(12, {1, 1000});
  rna.grow(8, 13, 1000).then(unlock);
}

// The DNA closes and fades, the polymerase flies off, and the new RNA is left alone.
void Transcription::releaseRna() {
  lock();
  set(freePolymerase, {.at = Point{boundPolymerase.x + openDna::bodyMiddle, boundPolymerase.y},
                       .scale = openDna::freeScale,
                       .alpha = 1});
  fadeOut({unwoundDna, boundPolymerase}, {1000, 1});
  rna.straighten(0, {1000, 1000});
  tween(rna, {.y = -20}, {1000, 1000});
  fadeOut({dna, terminator}, {2000, 1000});
  moveTo(freePolymerase, {screen.left - 98, screen.top - 99}, {2000, 1000}).then(unlock);
}

// From afar, two polymerases work on the same gene, each with its bubble and the RNA that it has made.
void Transcription::showSeveralPolymerases() {
  lock();
  crossFade({rna.sticks, rna.cap}, distantDna, {1, 1000});
  fadeIn({rightEnzyme, leftEnzyme}, {1000, 1});
  tween(leftEnzyme, {.x = screen.centerX - 66}, {3000, 1000});
  tween(rightEnzyme, {.x = screen.centerX + 136}, {3000, 1000}).then(unlock);
}

Cue Transcription::movePolymeraseTo(int index, Timing timing) {
  const double to = rnaStart.x - modelGene::pitch * index - modelGene::readingX;
  tween(unwoundDna, {.maskX = openDna::maskFor(to, unwoundDna)}, timing);
  rna.follow(to, timing);
  return tween(boundPolymerase, {.x = to}, timing);
}

}  // namespace corvalis
