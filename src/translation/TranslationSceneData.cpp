#include "translation/TranslationSceneData.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "biology/Insulin.h"

namespace corvalis {
TranslationSceneData::TranslationSceneData(const Context& given, Variant variant)
    : Content(given), variant_(variant) {
  place(tRNA(2), fromCenter(110, -85));
  // Insulin is made on the rough ER, so the cell names a ribosome there rather than a free one.
  with(backgroundCellNames.ribosome, {.alpha = 0});
  // In the exercise the small subunit waits on the strand's own side, below it and plainly apart from it,
  // for her to bring it under the cap. The lesson places its own where the strand shows.
  if (variant == Variant::Exercise) {
    place(ribosomeDown, {screen.centerX + 100, smallSubunitDock.y + smallSubunitWaitsBelow()});
    ribosomeTop.toFront();
  }
}

Cue TranslationSceneData::stretchMRNA(std::optional<double> stretchedX) {
  // In the lesson the mRNA, drawn large, turns and straightens out at once, and its letters show as soon as
  // it lies straight, so that it is never long seen large without them.
  Timing lowered{5000, 1000};
  if (variant_ == Variant::Lesson) {
    tween(mRNALast, {.x = screen.centerX + 90}, {1, 1000});
    tween(mRNALast, {.rotation = -90}, {1000, 500});
    tween(mRNALast, {.x = stretchedX.value_or(mRNALast.x + 100), .xScale = 0.3, .yScale = mRNAStretched},
          {1500, 700});
    // The cell goes as the view passes into the lens, so that the mRNA, drawn large, never lies over it with
    // its cap by the pore.
    fadeOut({backgroundCell, backgroundCellNames, roughERName}, {1, 500});
    fadeIn(stripe, {1900, 400}).then([this] { hide(mRNALast); });
    fadeIn(mRNAStrand, {2100, 600}).then([this] { hide(stripe); });
    lowered = {3400, 1000};
  } else {
    // The mRNA that she let go goes on out of the pore, cap first and never turned, into open cytoplasm clear
    // of the names, which make way. Once the cell has faded it turns round there, so that its cap stands at
    // the left, as on the strand into which it is drawn straight.
    fadeOut({backgroundCellNames, boundRibosomeName, roughERName}, {1, 400});
    tween(mRNALast, {.x = std::max(mRNALast.x, screen.centerX + 40)}, {1, 2400});
    fadeOut({backgroundCell, boundRibosome}, {2000, 800});
    tween(mRNALast, {.rotation = mRNATurnedRound}, {2800, 800});
    fadeOut(mRNALast, {3600, 500}).then([this] { hide(mRNALast); });
    fadeIn(mRNAStrand, {3700, 1300});
    if (!showsThreePrimeEnd(0)) fadeIn(runsOnRight, {5800, 200});
  }
  fadeIn({prime5, showsThreePrimeEnd(0) ? static_cast<Node&>(prime3) : wayTo3},
         {lowered.delay + lowered.duration - 200, 200});
  return tween(mRNAStrand, {.y = screen.centerY + 11}, lowered);
}

void TranslationSceneData::liftChainFrom(int number) {
  show(polypeptideGroup);
  // Over the ribosome and the tRNAs that stand in it, and under the strand, like every piece of the scene.
  bringToFront(polypeptideGroup);
  bringStrandToFront();
  hide(tRNA(number).ball);
}

void TranslationSceneData::bringStrandToFront() {
  bringToFront({mRNAStrand, runsOnRight});
}

void TranslationSceneData::lengthenChain(int number) {
  hide(tRNA(number).ball);
  set(polypeptideGroup.ball(number), {.at = chainPlace(number, number), .alpha = 1});
}

void TranslationSceneData::joinChainTo(int number) {
  place(polypeptideGroup, ballSpotP);
  for (int older = 1; older < number; ++older) place(polypeptideGroup.ball(older), chainPlace(older, number));
  lengthenChain(number);
}

Cue TranslationSceneData::attachAminoAcid(int number, int duration) {
  liftChainFrom(number - 1);
  Cue moved;
  for (int older = 1; older < number; ++older) {
    Node& ball = polypeptideGroup.ball(older);
    int setOff = 1;
    if (const auto bend = PolypeptideGroup::bendOnTheWay(older, number)) {
      moveTo(ball, *bend, {setOff, duration / 2});
      setOff += duration / 2;
    }
    moved = moveTo(ball, chainPlace(older, number), {setOff, duration + 1 - setOff});
  }
  return moved.then([this, number] { lengthenChain(number); });
}

Cue TranslationSceneData::shiftOneCodon(int shift, Timing timing) {
  moveTo(tRNA(shift), siteE, timing);
  moveTo(tRNA(shift + 1), siteP, timing);
  const int newest = shift + 1;
  moveTo(polypeptideGroup.ball(newest),
         PolypeptideGroup::ballPlace(newest, newest, PolypeptideGroup::Newest::InPSite), timing);
  tween(prime3, {.x = prime3X(shift)}, timing);
  // The cap slides off the left edge with the mark of the 5' end under it, which fades as it reaches the
  // edge, and the way to that end shows only as the cap goes: an arrow to an end that is still on the screen
  // would be false. As the 3' end comes
  // in, its mark takes the place of the way to it, and in the exercise the strand stops fading out at the
  // right edge. Each mark has gone before the one in its place shows, so that the two are never read as one.
  const auto part = [&timing](int from, int to) {
    return Timing{timing.delay + timing.duration * from / 10, timing.duration * (to - from) / 10};
  };
  if (shift == 1) {
    tween(prime5, {.x = prime5.x - (strandX(shift - 1) - strandX(shift))}, timing);
    fadeOut(prime5, part(5, 8));
    // The strand slides at an even pace, so the cap's flat side comes within a hair of the edge this far into
    // the slide, the first base standing at the edge; the arrow takes the cap's place there at once.
    constexpr double hair = 1;
    const double travel = strandX(shift - 1) - strandX(shift);
    const int capGone =
        static_cast<int>(std::ceil(timing.duration * (insulin::capFlatSideX - hair) / travel));
    fadeIn(wayTo5, {timing.delay + capGone, 0});
  }
  if (showsThreePrimeEnd(shift) && !showsThreePrimeEnd(shift - 1)) {
    fadeOut(wayTo3, part(0, 5));
    fadeIn(prime3, part(5, 10));
    if (variant_ == Variant::Exercise) fadeOut(runsOnRight, timing);
  }
  return tween(mRNAStrand, {.x = strandX(shift)}, timing);
}

Cue TranslationSceneData::flyIn(int number, Timing timing) {
  if (!tRNA(number).isShown()) {
    stop(tRNA(number));
    set(tRNA(number), {.at = TRNAGroup::entryPoint(screen), .rotation = TRNAGroup::arrivalTilt});
    fadeIn(tRNA(number), {timing.delay, 0});
  }
  // On its way it passes in front of the ribosome and of the tRNA that is leaving, and under the strand. It
  // comes in tilted from the cytoplasm beside the ribosome, under the chain and well above the codons, until
  // its anticodon stands over the A site; there it rights itself as it comes straight down onto that codon.
  after(timing.delay).then([this, number] {
    bringToFront(tRNA(number));
    bringStrandToFront();
  });
  const Timing across{timing.delay, timing.duration * 3 / 4};
  const Point overTheASite{siteA.x - TRNAGroup::tiltedAnticodon().x, siteA.y - TRNAGroup::aboveTheCodons};
  moveTo(tRNA(number), overTheASite, across);
  return tween(tRNA(number), {.at = siteA, .rotation = 0},
               {across.delay + across.duration, timing.duration - across.duration});
}

Cue TranslationSceneData::flyOff(int number, int duration) {
  return leaveByTopLeft(number, {1, duration});
}

Cue TranslationSceneData::leaveByTopLeft(int number, Timing timing) {
  fadeOut(tRNA(number), {timing.delay, timing.duration / 5});
  return moveTo(tRNA(number), TRNAGroup::exitPoint(screen), timing);
}

Point TranslationSceneData::viewDrawnBack() const {
  // What must show, in the view's own units, runs from the left end of the drifted large subunit to the
  // chain's far end, and from the top of the lifted chain to the bottom of the small subunit. Its left end
  // comes a little in from the screen's left edge, and its middle to the middle of the room between the top
  // of a wide screen and its caption.
  const Point shownFrom{screen.left - 70, screen.centerY - 201};
  const Point shownTo{screen.left + 472, screen.centerY + 97.5};
  const double middle = (shownFrom.y + shownTo.y) / 2;
  return {screen.left + 8 - drawnBack * shownFrom.x, screen.centerY - 35.5 - drawnBack * middle};
}

Cue TranslationSceneData::drawBack(Timing timing) {
  const Point at = viewDrawnBack();
  moveTo(wayTo5, {(wayTo5.x - at.x) / drawnBack, wayTo5.y}, timing);
  return tween(*this, {.at = at, .scale = drawnBack}, timing);
}

Cue TranslationSceneData::comeClose(Timing timing) {
  moveTo(wayTo5, wayTo5AtRest, timing);
  return tween(*this, {.at = Point{0, 0}, .scale = 1}, timing);
}

Cue TranslationSceneData::breakUp(int delay) {
  // The last tRNA, emptied, lets go of its codon, lifting straight off it, away from the strand and under
  // the chain that it held, but stays in the P site while the ribosome is whole. Once the subunits have begun
  // to part it drifts out of the opened ribosome, up and over the strand, clear of its codons and behind the
  // release factor, and fades with the subunits.
  TRNAGroup& last = tRNA(chainLength);
  const Point lifted = last.position() - Point{0, tRNALiftsOff};
  moveTo(last, lifted, {delay, 500});
  // It sets off on along the strand before it rises, so that it never comes nearer the chain's end.
  tween(last, {.x = lifted.x + lastTRNADrifts.x}, {delay + 600, 700});
  tween(last, {.y = lifted.y + lastTRNADrifts.y}, {delay + 800, 500});
  fadeOut(last, {delay + 900, 400});
  // The release factor drifts off the A site, out to the right and well below the chain.
  tween(releaseFactor, {.at = releaseFactorDock + Point{50, -8}, .alpha = 0}, {delay + 500, 800});
  // The large subunit goes back before it rises, so that its top passes under the chain's end.
  const Point largeTo = ribosomeTop.position() + largeSubunitDrifts;
  tween(ribosomeTop, {.x = largeTo.x}, {delay + 500, 600});
  tween(ribosomeTop, {.y = largeTo.y}, {delay + 700, 400});
  moveTo(ribosomeDown, ribosomeDown.position() + smallSubunitDrifts, {delay + 500, 600});
  // They are seen plainly apart, at full strength, before they fade, and have gone before the chain folds.
  const Timing fading{delay + 1000, 400};
  fadeOut(ribosomeTop, fading);
  return fadeOut(ribosomeDown, fading);
}

Cue TranslationSceneData::cutOffMet(Timing timing) {
  Node& met = polypeptideGroup.ball(1);
  const Point awayFromTheChain = met.position() - polypeptideGroup.ball(2).position();
  return tween(met, {.at = met.position() + awayFromTheChain, .alpha = 0}, timing);
}

Cue TranslationSceneData::foldChain(Timing timing, Point chainAt) {
  // The newest end of the chain leads, and every amino acid follows in its track: along the chain as it lies,
  // round its hairpin and down to its newest end, then on a loop over to where the first one folds and along
  // the places of the folded chain. Each stays one place behind the one before it, so that no two pile up,
  // however the chain turns round. First, in a tenth of the time, the chain moves, whole, to where that loop
  // begins, and its hairpin opens a little, for the amino acids to pass round it.
  const auto foldedAt = [chainAt](int number) {
    return insulin::foldedChainA.at(static_cast<std::size_t>(number - 2)).at - chainAt;
  };
  const Point shift = foldedAt(2) + newestFromTheFirstFolded - polypeptideGroup.ball(chainLength).position();
  std::vector<Point> track;
  for (int number = 2; number <= chainLength; ++number) {
    const Point opened =
        number >= 7 && number <= 9 ? hairpinOpens.at(static_cast<std::size_t>(number - 7)) : Point{};
    track.push_back(polypeptideGroup.ball(number).position() + shift + opened);
  }
  const Point newest = track.back();
  for (const Point step : wayToTheFold) track.push_back(newest + step);
  for (int number = 2; number <= chainLength; ++number) track.push_back(foldedAt(number));
  const int opening = std::max(210, timing.duration / 10);
  for (int number = 2; number <= chainLength; ++number)
    moveTo(polypeptideGroup.ball(number), track.at(static_cast<std::size_t>(number - 2)),
           {timing.delay, opening});
  // How many places along the track each one moves, one place in each share of the time left.
  const int places = static_cast<int>(track.size()) - (chainLength - 1);
  const int sliding = timing.duration - opening;
  Cue folded;
  for (int place = 1; place <= places; ++place) {
    const int start = timing.delay + opening + sliding * (place - 1) / places;
    const int end = timing.delay + opening + sliding * place / places;
    for (int number = 2; number <= chainLength; ++number) {
      const int at = number - 2 + place;
      folded =
          moveTo(polypeptideGroup.ball(number), track.at(static_cast<std::size_t>(at)), {start, end - start});
    }
  }
  return folded;
}

}  // namespace corvalis
