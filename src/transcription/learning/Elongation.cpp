// The polymerase travels to the end of the gene, and others follow it.
#include "transcription/learning/Transcription.h"

namespace corvalis {

// The polymerase moves on, five nucleotides join, the oldest ones let go, and the DNA closes behind them.
void Transcription::elongate() {
  lock();
  hide({textTemplateStrand, textCodingStrand, threePrime, fivePrime, threeFiveText});
  fadeOut(bubbleHighlight, {1, 500});
  tween(boundPolymerase, {.x = 164}, {1, 1000});
  tween(unwoundDna, {.maskX = 269}, {1, 1000});
  rna.grow(3, 8, 2001);
  rna.bend({28, 54, 67, 70, 70, 66}, {5001, 1500});
  tween(unwoundDna, {.x = screen.centerX - 120, .maskX = 390}, {6501, 1}).then(unlock);
}

// The polymerase reaches the terminator, and the last five nucleotides join.
void Transcription::reachTerminator() {
  lock();
  fadeIn(terminator, {1, 500});
  tween(boundPolymerase, {.x = 78}, {1, 1000});
  tween(unwoundDna, {.maskX = 309}, {1, 1000});
  rna.grow(8, 13, 1000).then(unlock);
}

// The DNA closes and fades, the polymerase flies off, and the new RNA is left alone.
void Transcription::releaseRna() {
  lock();
  set(freePolymerase, {.at = fromCenter(-167, -10), .alpha = 1});
  fadeOut({unwoundDna, boundPolymerase}, {1000, 1});
  rna.bend({0, 0, 0, 0, 0, 0}, {1, 1000});
  tween(rna, {.y = -20}, {1000, 1000});
  fadeOut({dna, terminator}, {2000, 1000});
  moveTo(freePolymerase, {screen.left - 98, screen.top - 99}, {2000, 1000}).then(unlock);
}

// From afar, two polymerases work on the same gene, each trailing its bubble.
void Transcription::showSeveralPolymerases() {
  lock();
  crossFade(rna.sticks, distantDna, {1, 1000});
  fadeIn({rightEnzyme, rightBubble, leftEnzyme, leftBubble}, {1000, 1});
  tween({rightBubble, leftBubble}, {.maskX = 207}, {3000, 1000}).then([this] {
    rightBubble.maskWidth.reset();
    leftBubble.maskWidth.reset();
  });
  tween(leftEnzyme, {.x = screen.centerX - 158}, {3000, 1000});
  tween(rightEnzyme, {.x = screen.centerX + 44}, {3000, 1000}).then(unlock);
}

}  // namespace corvalis
