// The pre-mRNA gets its cap and tail, loses its introns, and leaves the nucleus.
#include <tuple>

#include "transcription/learning/Transcription.h"

namespace corvalis {

// The gene gives way to one strand of RNA, with its ends marked and the cap that its 5' end got as it was
// made. The gene has gone before the strand comes, lest the RNA seem to run through both polymerases.
void Transcription::showPreMrna() {
  lock();
  fadeOut({distantDna, rightEnzyme, leftEnzyme}, {1, 500});
  fadeIn({preMrna, cap, threePrimeRedmRNA, fivePrimeRedmRNA}, {501, 500}).then(unlock);
}

// The 5' end with its cap blinks, and a window on the cap grows out of it. The cap's name gives way to the
// window, which would otherwise show it over the guanine's amino group.
void Transcription::addCap() {
  lock();
  fadeOut(cap, {3000, 500});
  openWindow(capWindow, rectangleHighlight1, fromCenter(120, -20)).then(unlock);
}

// The 3' end blinks and gets its tail. A window of its own opens above the strand, beside a frame on the
// stretch that it enlarges.
void Transcription::addTail() {
  lock();
  closeWindow(capWindow, fromCenter(120, -20));
  fadeIn(cap, {1, 500});
  fadeIn(tail, {3001, 0});
  tween(threePrimeRedmRNA, {.x = threePrimeBeyondTail}, {3001, 500});
  fadeIn(tailMark, {3000, 300});
  openWindow(tailWindow, rectangleHighlight2, fromCenter(-140, -20)).then(unlock);
}

// The strand is enlarged and divided up, keeping its cap, its tail and the names of its ends all the while:
// they ride out with the strand's ends to where the row's own take their places. As the strand takes the
// row's look, its introns gray from the first, so does the tail, which keeps that look from then on. The
// exons blink, and then the introns.
void Transcription::showExonsAndIntrons() {
  lock();
  closeWindow(tailWindow, fromCenter(-140, -20));
  fadeOut(tailMark, {1, 500});
  tween(mRNAZoomed, {.x = row.strandX, .scale = 1, .alpha = 1}, {1000, 1000}).then([this] { hide(preMrna); });
  tween(mRNAZoomed, {.y = row.rowY}, {2000, 1000});
  // The row's tail rides out from where the strand's is, as wide as it, and comes in as that one goes.
  const Point tailInRow{row.tail.x, row.tail.y};
  set(row.tail, {.at = Point{tail.x, tail.y}, .scale = 66 / SplicingRow::drawnTailSize.width});
  crossFade(tail, row.tail, {1000, 1000});
  // While the strand grows where it is, its ends keep as far from the strand's middle as they will in the
  // row.
  const Point grownAbove{0, screen.centerY - 19 - row.rowY};
  // The tails shrink to the width of the row's own, lest they stand out past the strand's 3' end and its
  // name.
  const std::tuple<Node*, Point, double> ends[] = {
      {&cap, Point{row.cap.x, row.cap.y}, 1.0},
      {&tail, tailInRow, SplicingRow::tailSize.width / 66},
      {&row.tail, tailInRow, 1 / SplicingRow::splicedTailScale},
      {&threePrimeRedmRNA, Point{row.threePrime.x, row.threePrime.y}, 1.0},
      {&fivePrimeRedmRNA, Point{row.fivePrime.x, row.fivePrime.y}, 1.0}};
  for (const auto& [end, there, scale] : ends) {
    tween(*end, {.at = there + grownAbove, .scale = scale}, {1000, 1000});
    tween(*end, {.at = there}, {2000, 1000});
  }
  // The break that stands for the rest of the strand, up to the tail, comes as the strand has grown and
  // goes down with it, so that the tail is never seen apart from the strand's end.
  const double breakY = row.strandBreak.y;
  set(row.strandBreak, {.y = breakY + grownAbove.y});
  fadeIn(row.strandBreak, {1600, 400});
  tween(row.strandBreak, {.y = breakY}, {2000, 1000});
  crossFade({cap, threePrimeRedmRNA, fivePrimeRedmRNA}, {row.cap, row.threePrime, row.fivePrime},
            {2600, 400});
  fadeIn(row.stretches, {3001, 1000}).then([this] { hide(mRNAZoomed); });
  blink({row.frameAt(1), row.frameAt(3), row.frameAt(5), row.frameAt(7)}, {1, 0, 1, 0}, {5001, 500});
  blink({row.frameAt(2), row.frameAt(4), row.frameAt(6)}, {1, 0, 1, 0}, {8001, 500}).then(unlock);
}

// The spliceosome cuts out one intron after another, and the exons close up.
void Transcription::splice() {
  if (isRevisited()) dispatch(ContentEvent::HIDEENDBUTTON);
  lock();
  fadeIn(row.spliceosome, {1, 1000});

  // Each intron leaves the row before the exons close up over its place.
  moveTo(row.spliceosome, row.cutOver(1), {2000, 1000});
  row.cutOut(1, {3001, 900});
  tween(row.spliceosome, row.lifted, {4000, 500});
  row.closeUp(1, {4000, 1000});

  moveTo(row.spliceosome, row.cutOver(2), {5000, 1000});
  row.cutOut(2, {6001, 900});
  tween(row.spliceosome, row.lifted, {7000, 500});
  row.closeUp(2, {7000, 1000});

  moveTo(row.spliceosome, row.cutOver(3), {8500, 1000});
  row.cutOut(3, {9501, 900});
  tween(row.spliceosome, row.lifted, {10500, 500});
  row.closeUp(3, {10500, 1000});
  moveTo(row.spliceosome, row.exit, {11000, 500}).then(unlock);
}

// The mRNA goes out cap first through a pore. Once the cell has faded it turns visibly round, its 5' end to
// the left, and is laid out straight, its ends marked: the small subunit of a ribosome, carrying the
// initiator tRNA over its P site, binds at the cap, below the strand, the tRNA's anticodon held just over
// the bases by two posts of the subunit, and moves along to the start codon, where the anticodon sits down
// and pairs and the large subunit joins. The step ends on that ribosome and its mRNA, which the caption
// speaks of.
void Transcription::leaveNucleus() {
  lock();
  dispatch(ContentEvent::SHOWENDBUTTON);
  fadeOut(row.exons, {1, 500});
  fadeIn({transcription.backdrop, transcription.names, transcription.mRNAlast}, {1, 1500});
  Node& mRNA = transcription.mRNAlast;
  // Its strand and bases pass through the middle of the pore's opening, where the pore's name points, clear
  // of the envelope's ends on either side.
  set(mRNA, {.y = mRNA.y + poreDrop});
  tween(mRNA, {.x = screen.centerX + 40}, {1500, 2500});
  fadeOut({transcription.backdrop, transcription.names}, {4000, 600});
  tween(mRNA, {.x = screen.centerX - 4, .rotation = -90}, {4600, 800});
  tween(mRNA, {.xScale = 0.3, .yScale = 1.7, .alpha = 0}, {5200, 800});
  fadeIn({stripe, stripeThreePrime, stripeFivePrime}, {5400, 800});

  // The pair bind as one at the cap, right of the 5' end's mark: the subunit below the strand, the tRNA over
  // its P site, held just above the bases.
  fadeIn({ribosomeDownLast1, trnaHold, initiatorTrna}, {6200, 700});
  fadeIn({startCodonFrame, startCodonName}, {6900, 300});
  moveTo(ribosomeDownLast1, onStartCodon, {7200, 800});
  moveTo(trnaHold, onStartCodon + holdOnSubunit, {7200, 800});
  moveTo(initiatorTrna, onStartCodon + trnaLifted, {7200, 800});
  // Its anticodon sits down on the start codon and pairs with it, and the codon's frame gives way to it; so
  // do the posts that held it up, as the large subunit comes to hold it.
  moveTo(initiatorTrna, onStartCodon + trnaOnCodon, {8000, 300});
  fadeOut({startCodonFrame, trnaHold}, {8000, 300});
  fadeIn(ribosomeTopLast1, {8300, 0});
  tweenFrom(ribosomeTopLast1, {.x = screen.left - 193, .y = screen.top}, {8300, 800});
  after(14000).then(unlock);
}

// The lesson is over.
void Transcription::finish() {
  lock();
  dispatch(ContentEvent::SHOWENDBUTTON);
  dispatch(ContentEvent::LEARNFINISH);
}

Cue Transcription::openWindow(Node& window, Node& highlight, Point end) {
  blink(highlight, {1, 0, 1, 0}, {1000, 500});
  fadeIn(window, {3000, 1});
  return tweenFrom(window, {.at = end, .scale = 0.01}, {3000, 1000});
}

void Transcription::closeWindow(Node& window, Point end) {
  tween(window, {.at = end, .scale = 0.01, .alpha = 0}, {1, 1000});
}

}  // namespace corvalis
