// The learner caps, tails and splices the RNA, and takes it out of the nucleus.
#include <algorithm>

#include "transcription/interact/TranscriptionInteract.h"

namespace corvalis {

// The open strands close inside the polymerase, whose window then shows the helix running on through it; the
// polymerase lets go and the DNA goes, and the learner drags the cap and the tail to the ends of the RNA.
void TranscriptionInteract::addCapAndTail() {
  lock();
  fadeOut(dna.unwound, {1, 600});
  // Straight up and away, clear of the menu button.
  moveTo(dna.largePolymerase, {dna.largePolymerase.x, screen.top - 300}, {1000, 1000}).then([this] {
    hide(dna.largePolymerase);
  });
  fadeOut(codingRowEnds, {1000, 1000});
  fadeIn(dna.veil, {1000, 1000}).then([this] {
    hide({dna.factor, dna.piece, dna.leftPiece, dna.baseStrip, dna.extraBaseStrip, dna.geneName,
          dna.geneNameWide, dna.veil});
  });
  // The view goes back only as the RNA lies down further left, so that it stays on the screen.
  constexpr double drop = 20;
  constexpr double shift = -82.1;
  tween(dna, {.x = wideView.x}, {3000, 1000});
  dna.rna.straighten(drop, {3000, 1000});
  tween(dna.rna, {.x = shift}, {3000, 1000});
  // Laid straight, it grows to the size at which it lies for the cap and the tail, so that its letters read
  // as well as they will there. Then it turns over about its backbone, which stays where it lies: the bases,
  // up while they paired, flatten onto it and come out below, as the strand is drawn from now on.
  const double grown = freshPitch / modelGene::pitch;
  const Point backbone = fromCenter(0, -10 - freshBackbone);
  const Point grownView{
      backbone.x - grown * (shift + dna.rnaStart.x - modelGene::pitch * (modelGene::geneLength - 1) / 2),
      backbone.y - grown * (dna.rnaStart.y + drop + stickBackbone)};
  tween(dna, {.at = grownView, .scale = grown}, {4001, 1200});
  tween(dna.rna.sticks, {.y = dna.rnaStart.y + drop + stickBackbone, .yScale = 0}, {5301, 250});
  tween(newMrna, {.at = backbone, .xScale = 1, .yScale = 0, .alpha = 1}, {5551, 0});
  fadeOut(dna.rna.sticks, {5550, 1});
  tween(newMrna, {.y = backbone.y + freshBackbone, .yScale = 1}, {5551, 250});
  after(6000).then(unlock).then([this] {
    show({threePrime, fivePrime});
    armEndPiece(tail, tailFrame);
    armEndPiece(cap, capFrame);
  });
}

void TranscriptionInteract::armEndPiece(Image& piece, Node& frame) {
  show({piece, frame});
  const auto judge = [this, &piece, &frame](Point) {
    if (!isWithin(piece.position(), frame.position(), piece.size)) return;
    place(piece, frame.position());
    hide(frame);
    disarm(piece);
    // The tail is now the strand's 3' end, and the cap its 5' end.
    if (&piece == &tail) moveTo(threePrime, threePrimeBeyondTail, {1, 500});
    if (&piece == &cap) moveTo(fivePrime, fivePrimeOverCap, {1, 500});
    if (tail.position() == tailDock && cap.position() == capDock) nextStep();
  };
  onDrag(piece, {.onDrop = judge});
}

// Her capped, tailed RNA goes down to where the row of exons and introns will lie, its cap and its tail
// staying on it; there it gives way to the model pre-mRNA, whose ends take their place, and the row is
// divided up. The learner drags the spliceosome to the first intron.
void TranscriptionInteract::cutFirstIntron() {
  lock();
  const double down = row.cap.y - capDock.y;
  // Where each end lay as step 11 left it, and the scale at which it is as wide as its counterpart.
  struct End {
    Image& old;
    Image& inRow;
    Point from;
    double width;
  };
  const End ends[] = {{cap, row.cap, capDock, 1},
                      {tail, row.tail, tailDock, SplicingRow::tailSize.width / tail.size.width},
                      {threePrime, row.threePrime, threePrimeBeyondTail, 1},
                      {fivePrime, row.fivePrime, fivePrimeOverCap, 1}};
  for (const End& end : ends) {
    const Point home = end.inRow.position();
    const Point lowered{end.from.x, end.from.y + down};
    const double rowScale = end.inRow.xScale;
    moveTo(end.old, lowered, {1000, 1000});
    set(end.inRow, {.at = lowered, .scale = rowScale / end.width});
    tween(end.old, {.at = home, .scale = end.width}, {2400, 600});
    tween(end.inRow, {.at = home, .scale = rowScale}, {2400, 600});
    crossFade(end.old, end.inRow, {2400, 600});
  }
  moveTo(newMrna, {newMrna.x, newMrna.y + down}, {1000, 1000});
  // One strand shows at a time: hers is gone before the model comes in, letter over letter on the row.
  fadeOut(newMrna, {2000, 400});
  set(zoomedMrna, {.at = Point{row.strandX, row.rowY}, .scale = 1});
  fadeIn({zoomedMrna, row.strandBreak}, {2400, 600});
  fadeIn({row.spliceosome, row.tiles}, {3001, 1000}).then(unlock).then([this] {
    hide(zoomedMrna);
    show(row.frameAt(2));
    armSpliceosome(row.intron1);
  });
}

// The first intron goes, and the learner drags the spliceosome to the second. The spliceosome holds the
// strand until its exons are joined, and only then lets go.
void TranscriptionInteract::cutSecondIntron() {
  lock();
  place(row.spliceosome, row.cutOver(1));
  fadeOut(row.frameAt(2), {1, 1000});
  row.cutOut(1, {1, 600});
  row.closeUp(1, {600, 700}).then(thisTurn([this] { fadeIn(row.frameAt(4), {1, 1000}); }));
  tween(row.spliceosome, row.lifted, {1300, 200}).then(unlock).then([this] { armSpliceosome(row.intron2); });
}

// The second intron goes, the exons close up and the spliceosome lets go, and the learner drags it to the
// third.
void TranscriptionInteract::cutThirdIntron() {
  lock();
  place(row.spliceosome, row.cutOver(2));
  fadeOut(row.frameAt(4), {1, 1000});
  row.cutOut(2, {1000, 900});
  row.closeUp(2, {1900, 800});
  tween(row.spliceosome, row.lifted, {2700, 500}).then([this] { armSpliceosome(row.intron3); });
  after(4000).then(unlock).then(thisTurn([this] { fadeIn(row.frameAt(6), {1, 1000}); }));
}

void TranscriptionInteract::armSpliceosome(const Node& intron) {
  const auto judge = [this, &intron](Point) {
    const Box onOrAbove{intron.x - 52, intron.y - 150, intron.x + 52, intron.y + 25};
    if (onOrAbove.strictlyContains(row.spliceosome.position())) return nextStep();
    moveTo(row.spliceosome, row.home, {1, 500});
  };
  onDrag(row.spliceosome, {.onDrop = judge});
}

// The last intron goes, and the mRNA, its cap, exons and tail joined, holds a moment before the cell
// appears. The learner drags the mRNA, which goes only rightwards.
void TranscriptionInteract::exportRna() {
  lock();
  place(row.spliceosome, row.cutOver(3));
  fadeOut(row.frameAt(6), {1, 1000});
  row.cutOut(3, {1, 500});
  // It holds the strand until the last exons are joined, and only then lifts off and leaves.
  row.closeUp(3, {300, 700});
  tween(row.spliceosome, row.lifted, {1000, 300});
  moveTo(row.spliceosome, row.exit, {1300, 1000});
  fadeIn({cell.backdrop, cell.names, cell.mRNAlast}, {2300, 700}).then(unlock).then([this] {
    hide(row.exons);
    const auto follow = [this](Point wanted) {
      set(cell.mRNAlast, {.x = std::max(cell.mRNAlast.x, wanted.x)});
    };
    onDrag(cell.mRNAlast, {.onMove = follow, .onDrop = [this](Point) { nextStep(); }});
  });
}

// The mRNA goes on out through the pore, cap first and unturned, and comes to rest in the cytoplasm, wholly
// out of the nucleus, its cap by a free ribosome, with the rough ER and the names of both in view.
void TranscriptionInteract::finish() {
  lock();
  // Where the cell's picture leaves room beyond its cap for the ribosome.
  tween(cell.mRNAlast, {.x = screen.centerX + 100}, {1, 2500});
  after(4001).then(unlock).then(thisTurn([this] { dispatch(ContentEvent::LEARNFINISH); }));
}

}  // namespace corvalis
