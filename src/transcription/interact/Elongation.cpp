// The learner builds the RNA, first close up and then along the whole gene, and sets it free.
#include <algorithm>
#include <cmath>

#include "biology/CloseUp.h"
#include "transcription/interact/TranscriptionInteract.h"

namespace corvalis {

// The polymerase opens the DNA beside the factor, which stays on the TATA box, and in a close-up the learner
// breaks the hydrogen bonds.
void TranscriptionInteract::breakBonds() {
  lock();
  hide(polymeraseFrame);
  // From where she let it go, it grows into the polymerase round the pairs in the frame, where the close-up
  // then shows them. They are still joined, as in the close-up, until her taps part them: the helix shows
  // through its window until the close-up covers it whole. Behind the close-up it opens them and reads on to
  // the third base.
  const double framed = closeUpPairs.x - openDna::bodyMiddle;
  set(dna.largePolymerase, {.x = framed});
  set(dna.unwound, {.maskX = openDna::maskFor(framed, dna.unwound)});
  tween(dna.freePolymerase, dna.freeOnBody(), {1, 1000});
  crossFade(dna.freePolymerase, dna.largePolymerase, {1000, 1});
  fadeIn(dna.unwound, {3001, 1});
  // The close-up is of this one polymerase: it fades away before its enlargement comes in, and is back when
  // the close-up hides it.
  fadeOut(dna.largePolymerase, {2001, 400});
  fadeIn(daughterStrand, {2401, 600}).then(unlock);
  fadeIn(dna.largePolymerase, {3001, 1});
  // The close-up's own strands are named; the row's names would lie beside its rim. Nor does the helix run
  // on beside it, cut off by the rim: the close-up stands alone until it gives way to the view again.
  fadeOut(codingRowEnds, {2001, 500});
  fadeOut({dna.piece, dna.baseStrip, dna.geneName}, {2401, 600});
  dna.movePolymerase(screen.centerX - 35, {3001, 1000});
  dna.rna.grow(0, 3, 4001);
  daughterStrand.start();
  listen(daughterStrand, PanelEvent::DAUGHTERSTRANDFIRST, nextStep);
}

// The coding strand falls away, and the learner pairs RNA nucleotides with the template.
void TranscriptionInteract::pairNucleotides() {
  if (isRevisited()) daughterStrand.restartMiddle();
  listen(daughterStrand, PanelEvent::DAUGHTERSTRANDMIDDLE, nextStep);
}

// The learner links the nucleotides.
void TranscriptionInteract::linkNucleotides() {
  if (isRevisited()) daughterStrand.restartFinish();
  listen(daughterStrand, PanelEvent::DAUGHTERSTRANDFINISH, [this] { onDaughterstrandFinish(); });
}

// The close-up fades to a wider view of the same bubble: the six pairs that she made, and the next base
// open. As the polymerase that it enlarged shows again, the RNA keeps to the template only with its newest
// four; its oldest two draw away from it inside the window, whose last bases are left bare.
void TranscriptionInteract::onDaughterstrandFinish() {
  lock();
  set(dna, {.at = readingView, .scale = 0.7});
  // The row ends on whole letters at the screen's edges here too, and the gene's name lies below the
  // polymerase, which is to pass over the letters that the name spans.
  dna.endRowOnWholeLetters();
  hide(dna.geneName);
  show({dna.piece, dna.leftPiece, dna.baseStrip, dna.extraBaseStrip, dna.geneNameWide,
        dna.rna.sticks.slice(3, closeUp::pairCount), codingRowEnds});
  dna.movePolymerase(dna.placeAfter(closeUp::pairCount));
  // The close-up is gone before the polymerase that it enlarged shows again, at its place in the wider view.
  hide(dna.largePolymerase);
  fadeOut(daughterStrand, {1000, 2000});
  dna.rna.peelOff({3000, 500});
  fadeIn(dna.largePolymerase, {3000, 500}).then(unlock).then(nextStep);
}

// The learner drags the polymerase, which goes only leftwards, with the bubble inside it. The RNA grows at
// its front and leaves from its back. Letting go ends the step wherever it is; so does coming within a few
// units of the terminator, short of where the gene's last base is read.
void TranscriptionInteract::drivePolymerase() {
  const double lastRead = dna.placeAfter(dna.rna.sticks.size());
  const auto follow = [this, lastRead, furthest = screen.centerX - 1](Point wanted) mutable {
    if (wanted.x >= furthest || wanted.x <= lastRead + 2) return;
    furthest = wanted.x;
    dna.movePolymerase(furthest);
    if (furthest < lastRead + 7) nextStep();
  };
  onDrag(dna.largePolymerase, {.onMove = follow, .onDrop = [this](Point) { nextStep(); }});
}

// The polymerase reads on to the terminator a little at a time, each nucleotide joining as its base is read,
// as while she dragged it, and the learner taps the finished RNA.
void TranscriptionInteract::freeRna() {
  lock();
  const double from = dna.largePolymerase.x;
  const double to = dna.placeAfter(dna.rna.sticks.size());
  const int moves = std::max(1, static_cast<int>(std::ceil((from - to) / (modelGene::pitch / 4))));
  const int interval = std::min(25, 1500 / moves);
  for (int move = 1; move <= moves; ++move) {
    const double at = from + (to - from) * move / moves;
    after(interval * move).then([this, at] { dna.movePolymerase(at); });
  }
  after(1800).then(unlock).then(thisTurn([this] { onTap(mrnaTapArea, nextStep); }));
}

// The RNA's last nucleotides leave the template and the enzyme, and the learner taps the polymerase.
void TranscriptionInteract::freePolymerase() {
  lock();
  dna.rna.leave(dna.largePolymerase.x, {1, 1000}).then(unlock);
  onTap(dna.largePolymerase, nextStep);
}

}  // namespace corvalis
