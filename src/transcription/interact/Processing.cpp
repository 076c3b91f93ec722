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
    hide({dna.factor, dna.piece, dna.leftPiece, dna.baseStrip, dna.extraBaseStrip, dna.veil});
  });
  // The view goes back only as the RNA lies down further left, so that it stays on the screen.
  constexpr double drop = 20;
  constexpr double shift = -82.1;
  tween(dna, {.x = wideView.x}, {3000, 1000});
  dna.rna.straighten(drop, {3000, 1000});
  tween(dna.rna, {.x = shift}, {3000, 1000});
  // Laid straight, it turns over about its backbone, which stays where it lies: the bases, up while they
  // paired, flatten onto it and come out below, as the strand is drawn from now on. Then it grows.
  constexpr double scale = 0.7;
  const double backbone = wideView.y + scale * (dna.rnaStart.y + drop + stickBackbone);
  const double middle =
      wideView.x + scale * (shift + dna.rnaStart.x - modelGene::pitch * (modelGene::geneLength - 1) / 2);
  const double across = scale * modelGene::pitch / freshPitch;
  tween(dna.rna.sticks, {.y = dna.rnaStart.y + drop + stickBackbone, .yScale = 0}, {4001, 250});
  tween(newMrna, {.at = Point{middle, backbone}, .xScale = across, .yScale = 0, .alpha = 1}, {4251, 0});
  fadeOut(dna.rna.sticks, {4250, 1});
  tween(newMrna, {.y = backbone + freshBackbone * across, .yScale = across}, {4251, 250});
  tween(newMrna, {.at = fromCenter(0, -10), .scale = 1}, {5000, 1000}).then(unlock).then([this] {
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
    // The tail is now the strand's 3' end.
    if (&piece == &tail) moveTo(threePrime, threePrimeBeyondTail, {1, 500});
    if (tail.position() == tailDock && cap.position() == capDock) nextStep();
  };
  onDrag(piece, {.onDrop = judge});
}

// The strand is enlarged and divided up, and the learner drags the spliceosome to the first intron. The cap
// and the tail stay on it throughout: the row's own end pieces take their places as it grows, and go with it.
void TranscriptionInteract::cutFirstIntron() {
  lock();
  // Beside the enlarged strand before it goes down to the row, the row's end pieces lie as they will in it,
  // the tail and its 3' name on the screen.
  const Point shift{0, zoomedMrna.y - row.rowY};
  const std::pair<Node*, Node*> ends[] = {
      {&cap, &row.cap}, {&tail, &row.tail}, {&threePrime, &row.threePrime}, {&fivePrime, &row.fivePrime}};
  for (const auto& [old, inRow] : ends) {
    const Point home = inRow->position();
    place(*inRow, {home.x + shift.x, home.y + shift.y});
    moveTo(*old, inRow->position(), {1000, 1000});
    crossFade(*old, *inRow, {1000, 1000});
    moveTo(*inRow, home, {2000, 1000});
  }
  const Point breakHome = row.strandBreak.position();
  place(row.strandBreak, {breakHome.x + shift.x, breakHome.y + shift.y});
  fadeIn(row.strandBreak, {1000, 1000});
  moveTo(row.strandBreak, breakHome, {2000, 1000});
  tween(zoomedMrna, {.x = row.strandX, .scale = 1, .alpha = 1}, {1000, 1000}).then([this] { hide(newMrna); });
  moveTo(zoomedMrna, {row.strandX, row.rowY}, {2000, 1000});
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
  tween(cell.mRNAlast, {.x = screen.centerX + 110}, {1, 2500});
  after(4001).then(unlock).then(thisTurn([this] { dispatch(ContentEvent::LEARNFINISH); }));
}

}  // namespace corvalis
