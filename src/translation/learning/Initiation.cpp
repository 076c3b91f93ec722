// Initiation: the ribosome assembles on the start codon, around the first tRNA.
#include <algorithm>
#include <initializer_list>

#include "translation/learning/Translation.h"

namespace corvalis {

// We come close to the ribosome on the rough ER, through the lens that enlarges it: the mRNA grows, becomes a
// strand of codons, and the two subunits appear beside it, apart. The small one, the initiator tRNA bound in
// its P site, the anticodon down on the subunit, waits beyond the strand's capped 5' end, in line with it;
// the large one waits above the strand.
void Translation::bringSubunits() {
  lock();
  tween({scene.ribosomeOnTheRoughERLens, scene.mRNAInTheLens}, {.scale = 3, .alpha = 0}, {1, 1000});
  // The mRNA that the lens held comes out of it as the view passes in.
  set(scene.mRNALast, {.at = scene.mRNAOnTheRoughER,
                       .scale = TranslationSceneData::mRNAScaleOnTheRoughER,
                       .rotation = TranslationSceneData::mRNARotationOnTheRoughER,
                       .alpha = 0});
  tween(scene.mRNALast, {.y = screen.centerY - 30, .scale = 1, .alpha = 1}, {1, 1000});
  // The strand comes in right of its place, and so the mRNA stretches into it there: its cap on the strand's
  // and the letterless stripe between them from its first base on.
  const Point aside{strandWaitingShift(), 0};
  for (Node* piece : std::initializer_list<Node*>{&scene.mRNAStrand, &scene.prime5})
    place(*piece, piece->position() + aside);
  place(scene.stripe,
        {scene.mRNAStrand.x + insulin::capFlatSideX + scene.stripe.size.width / 2, scene.stripe.y});
  scene.stretchMRNA(scene.mRNAStrand.x + insulin::fivePrimeEndX + insulin::capWidth / 2 +
                    stretchedCapFromTheMiddle);
  place(scene.ribosomeDown, waitingSubunit());
  place(scene.tRNA(1), waitingSubunit() + seatedInSiteP());
  fadeIn({scene.ribosomeTop, scene.ribosomeDown, scene.tRNA(1)}, {6000, 1000}).then(unlock);
}

Point Translation::waitingSubunit() const {
  // A little past the cap's outer side, so that the mark of the 5' end, under the cap, stays clear of it.
  return scene.smallSubunitAtCap + Point{10, 0};
}

Point Translation::seatedInSiteP() const {
  return {passingInSiteP().x, -(smallSubunitTop + anticodonBelowTheTRNA - anticodonInTheBed)};
}

Point Translation::passingInSiteP() const {
  return scene.siteP - scene.smallSubunitDock - Point{0, passingAboveTheStrand};
}

double Translation::strandWaitingShift() const {
  // The strand's 5' end is the cap's outer side; the subunit's right end keeps a little clear of it.
  return waitingSubunit().x + scene.ribosomeDown.size.width / 2 + 4 - insulin::fivePrimeEndX - screen.left;
}

// Both subunits pulse.
void Translation::pointOutSubunits() {
  lock();
  pulse({scene.ribosomeTop, scene.ribosomeDown}, {.scale = 0.9, .alpha = 0.5}, 2, {0, 500}).then(unlock);
}

// The small subunit binds the strand at its capped 5' end and slides along it, 5' to 3', to the start codon,
// carrying the initiator tRNA in its P site. The tRNA first lifts off the subunit's bed just far enough for
// the strand, whose capped end then comes to meet them as the subunit moves up to its dock: the cap ends in
// the gap over the P site, the subunit on its own side of the strand, below, and the tRNA on the other. The
// strand holds still while the subunit slides on over the bases before the start codon, until the start
// codon lies in its P site; then strand, subunit and tRNA move back together, and the tRNA's anticodon,
// which has passed clear of the bases, sits down on the start codon.
void Translation::bindSmallSubunit() {
  lock();
  bringToFront(scene.mRNAStrand);
  moveTo(scene.tRNA(1), scene.ribosomeDown.position() + passingInSiteP(), {1, 150});
  const double fromCapToStartCodon = insulin::startCodonX - (insulin::fivePrimeEndX + insulin::capWidth / 2);
  const Point slide{fromCapToStartCodon, 0};
  for (Node* piece : std::initializer_list<Node*>{&scene.mRNAStrand, &scene.prime5}) {
    const Point home = piece->position() - Point{strandWaitingShift(), 0};
    moveTo(*piece, home + slide, {151, 250});
    moveTo(*piece, home, {701, 200});
  }
  // The mark of the 5' end, under the cap, gives way to the subunit while it lies there.
  fadeOut(scene.prime5, {151, 150});
  fadeIn(scene.prime5, {651, 100});
  moveTo(scene.ribosomeDown, scene.smallSubunitDock, {151, 250});
  moveTo(scene.tRNA(1), scene.smallSubunitDock + passingInSiteP(), {151, 250});
  moveTo(scene.ribosomeDown, scene.smallSubunitDock + slide, {401, 300});
  moveTo(scene.tRNA(1), scene.smallSubunitDock + slide + passingInSiteP(), {401, 300});
  moveTo(scene.ribosomeDown, scene.smallSubunitDock, {701, 200});
  moveTo(scene.tRNA(1), scene.smallSubunitDock + passingInSiteP(), {701, 200});
  moveTo(scene.tRNA(1), scene.siteP, {901, 100}).then(unlock);
}

// A frame shows on the first three codons in turn, from the start codon, and stays on the third.
void Translation::readCodons() {
  lock();
  place(codonFrame, framing(startCodon));
  blink(codonFrame, {1, 0}, {500, 1200});
  moveTo(codonFrame, framing(codonOnStrand(1)), {2900, 0});
  blink(codonFrame, {1, 0}, {2900, 1200});
  moveTo(codonFrame, framing(codonOnStrand(2)), {5300, 0});
  fadeIn(codonFrame, {5300, 1200}).then(unlock);
}

// The frame goes back to AUG, and a label names it.
void Translation::pointOutStartCodon() {
  lock();
  moveTo(codonFrame, framing(startCodon), {1, 500});
  fadeIn(codonFrame, {1, 500});
  fadeIn(codon, {500, 500}).then(unlock);
}

// A close-up of a tRNA with its amino acid.
void Translation::showTRNA() {
  lock();
  fadeOut({codonFrame, codon}, {500, 500});
  fadeIn(bondPanel, {1, 1000}).then([this] { bondPanel.start(); });
  listen(bondPanel, PanelEvent::TRNABINDINGEDFINISH, unlock);
}

// The close-up gives way to the first tRNA, on the start codon, and its anticodon is framed.
void Translation::pointOutAnticodon() {
  lock();
  fadeOut(bondPanel, {1, 500});
  // A little above the anticodon's middle, so that the frame's lower edge passes over the codon's letters, on
  // which it sits.
  place(codonFrame, scene.tRNA(1).position() + TRNAGroup::anticodonOffset + Point{0, -2});
  fadeIn({codonFrame, anticodon}, {1000, 500}).then(unlock);
}

// The frame passes from the anticodon to the start codon, and the ends of each are marked: they run in
// opposite directions.
void Translation::compareWithCodon() {
  lock();
  fadeOut({anticodon, codonFrame}, {1, 500}).then([this] { place(codonFrame, framing(startCodon)); });
  fadeIn({anticodonEnds, codonEnds}, {500, 500});
  fadeIn(codonFrame, {500, 500}).then(unlock);
}

// The tRNA sits on the start codon, and hydrogen bonds hold each pair of bases.
void Translation::bindFirstTRNA() {
  lock();
  fadeOut({codonFrame, anticodonEnds, codonEnds}, {1, 400});
  fadeIn(startCodonBonds, {800, 200}).then(unlock);
}

// The large subunit closes over it from above. It first rises clear of the Met on the tRNA, passes over it
// to stand above its place, and comes straight down onto the small subunit, the tRNA passing up into its P
// site between the walls: never a wall across the tRNA.
void Translation::bindLargeSubunit() {
  lock();
  fadeOut(startCodonBonds, {1, 500});
  bringToFront(scene.mRNAStrand);
  Image& large = scene.ribosomeTop;
  const double metTop = scene.siteP.y + TRNAGroup::ballOffset.y - ballSize.height / 2;
  const double clearOfTheMet = metTop - clearAboveTheMet - large.size.height / 2;
  const double overTheMet = std::min(large.y, clearOfTheMet);
  moveTo(large, {large.x, overTheMet}, {1, 250});
  moveTo(large, {scene.largeSubunitDock.x, overTheMet}, {251, 350});
  moveTo(large, scene.largeSubunitDock, {601, 400}).then(unlock);
}

// The tRNA in the P site pulses.
void Translation::pointOutSiteP() {
  lock();
  pulse(scene.tRNA(1), {.scale = 0.9}, 2, {0, 500}).then(unlock);
}

}  // namespace corvalis
