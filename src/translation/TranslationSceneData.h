// The ribosome scene that the lesson and the exercise both stage: its places, its cast and its moves.
//
// It lies at the origin with every piece hidden. Its tweens and their completions are its own, so they
// outlast the owner's step; going back halts them.
#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "content/Content.h"
#include "content/NamesOnTheWayOut.h"
#include "translation/Pieces.h"

namespace corvalis {

class TranslationSceneData : public Content {
public:
  enum class Variant { Lesson, Exercise };

  TranslationSceneData(const Context& given, Variant variant);

  [[nodiscard]] TRNAGroup& tRNA(int number) const { return static_cast<TRNAGroup&>(tRNAGroups[number - 1]); }

  [[nodiscard]] double strandX(int shifts) const { return screen.left - insulin::strandTravel(shifts); }

  /// The curled mRNA becomes the strand of codons, with its ends marked. In the lesson it turns and
  /// stretches, and stretched lies at `stretchedX`, or 100 to the right of where it is now; in the exercise
  /// it goes on out of the pore and fades.
  Cue stretchMRNA(std::optional<double> stretchedX = std::nullopt);

  /// The strand, what fades it out where it runs on, and the marks of its ends, in front of all else.
  void bringStrandToFront();
  /// The chain stands in for the ball of tRNA `number`, which its newest ball covers.
  void liftChainFrom(int number);
  /// The grey ball of tRNA `number` becomes the chain's newest.
  void lengthenChain(int number);
  /// The chain passes from the P site to amino acid `number`, in the A site, and moves one place along its
  /// path.
  Cue attachAminoAcid(int number, int duration);
  /// The chain is at once where `attachAminoAcid` would leave it, wherever it was.
  void joinChainTo(int number);
  /// The shift of this number, from 1: both tRNAs, the chain and the strand move one codon to the left.
  Cue shiftOneCodon(int shift, Timing timing);
  Cue flyIn(int number, Timing timing);
  Cue flyOff(int number, int duration);

  /// The automatic elongation: tRNA `first` and all after it add their amino acids. `onEnd` runs at the end
  /// of the last shift.
  void elongateFrom(int first, const Listener& onEnd);

  /// How far the view draws back as the ribosome comes apart, to make room for its parts.
  static constexpr double drawnBack = 0.78;
  /// Where the view stands once it has drawn back, with room for the chain lifted free and for the subunits
  /// drifted apart.
  [[nodiscard]] Point viewDrawnBack() const;
  /// The view draws back, or comes close again, the mark of the way to the 5' end keeping to the left edge.
  Cue drawBack(Timing timing);
  Cue comeClose(Timing timing);
  /// How far the freed chain lifts off the last tRNA's 3' end before the ribosome comes apart, straight up
  /// from above the P site, the way it grew, until more than a ball's width lies between Asn and that end,
  /// even once the tRNA has lifted off its codon.
  static constexpr double chainLiftsFree = 34;
  /// The complex comes apart, the chain already free of it: the last tRNA lifts off its codon but stays in
  /// the P site; then the release factor drifts off the A site, and the subunits part from the mRNA and from
  /// each other, the large one up and back over the 5' side, clear of the chain, and the small one down and
  /// on, below the strand; the tRNA drifts out between them, and all fade once they are plainly apart, 1400
  /// ms after it begins. The strand stays whole where it lies. It begins `delay` ms from now.
  Cue breakUp(int delay);
  /// Where the subunits drift to, from their docks, as they part over the stop codon: the large one up and
  /// back over the 5' side, left of the lifted chain and clear of the strand, and the small one down and on,
  /// below the strand.
  static constexpr Point largeSubunitDrifts{-113, -22};
  static constexpr Point smallSubunitDrifts{97, 17};
  /// How far the last tRNA lifts off its codon as it lets go, no farther than the freed chain above it
  /// allows.
  static constexpr double tRNALiftsOff = 6;
  /// Where the freed last tRNA drifts, once lifted, as the subunits part: on and up over the strand, well
  /// clear of its codons and under the chain.
  static constexpr Point lastTRNADrifts{50, -10};
  /// Met, cut off, drifts away from the next amino acid as it fades.
  Cue cutOffMet(Timing timing);
  /// The amino acids after Met, which has been cut off, move to their places in the folded A chain, as
  /// `InsulinAChainLayout` draws it at full size, one after another in the track of the chain's newest end;
  /// the chain stands at `chainAt` when it folds.
  Cue foldChain(Timing timing, Point chainAt);
  /// Where the chain's newest end stands as it sets out on its loop to the fold, from where the first amino
  /// acid folds.
  static constexpr Point newestFromTheFirstFolded{76, -6};
  /// How far the three amino acids round the chain's hairpin, the sixth to the eighth of the A chain, move
  /// out as it opens.
  static constexpr std::array<Point, 3> hairpinOpens{{{2, 0}, {6, 6.5}, {2, 20}}};
  /// The newest end's loop, a place at a time, over to where the first amino acid folds: it comes down into
  /// the fold along the folded chain's line.
  static constexpr std::array<Point, 4> wayToTheFold{
      {{-19.76, -14.44}, {-41.07, -26.9}, {-64.95, -31.43}, {-79.67, -16.92}}};

  const Point siteP = fromLeft(143, -36);
  const Point siteA = siteP + Point{insulin::codonShift, 0};
  const Point siteE = siteP - Point{insulin::codonShift, 0};
  const Point waitingSpot = fromCenter(210, -85);
  /// Lower than the tRNAs wait, so that the finished chain, above, leaves it room.
  const Point releaseFactorSpot = fromCenter(210, -45);
  const Point smallSubunitDock = fromLeft(133, 45);
  /// Where the small subunit first binds the strand: its end lies on the cap, a little in from its outer
  /// side.
  const Point smallSubunitAtCap = smallSubunitDock - Point{35 - insulin::fivePrimeEndX, 0};
  const Point largeSubunitDock = fromLeft(138, -50);
  const Point releaseFactorDock = siteA + Point{0, 5};
  /// In the nucleus, on its side in line with the nuclear pore, its cap just inside it.
  const Point mRNAStart = fromCenter(-142, -31);
  /// The lesson shows a ribosome on the rough ER enlarged, in a lens from one of the ER's dots, ringed; this
  /// is the lens's middle, in open cytoplasm.
  const Point ribosomeInTheLens = fromCenter(100, -50);
  /// The ring on that dot, to which the mRNA, at the cell's scale, goes from the pore.
  const Point ringOnTheRoughER = fromCenter(-19.5, -121.06);
  /// So small the mRNA is drawn in the cell, out of the pore, as a thin strand.
  static constexpr double mRNAScaleInTheCell = 0.1;
  /// How far the lesson's mRNA grows along its length as it stretches into the strand.
  static constexpr double mRNAStretched = 3.5;
  /// Where the mRNA stands as the view passes into the lens, its cap beside the ribosome's cleft.
  const Point mRNAOnTheRoughER = ribosomeInTheLens + Point{-5.9, 29.3};
  static constexpr double mRNAScaleOnTheRoughER = 0.45;
  static constexpr double mRNARotationOnTheRoughER = -8;
  /// Where the amino acid on the tRNA in the P site stands.
  const Point ballSpotP = siteP + TRNAGroup::ballOffset;

  Image& backgroundCell = picture("img/backgroundCell.png", {570, 360}, screen.center());
  /// Its cap at the left, as the exercise turns it once it is out of the cell.
  static constexpr double mRNATurnedRound = 270;
  Image& ribosomeOnTheRoughERLens =
      picture("img/ribosomeOnTheRoughERLens.png", {264, 180}, ribosomeInTheLens);
  /// The mRNA as the lens shows it, clipped to it, its cap at the ribosome.
  Image& mRNAInTheLens = picture("img/mRNAInTheLens.png", {264, 180}, ribosomeInTheLens);
  Image& mRNALast =
      picture("img/mRNAExported.png", {126, 184}, mRNAStart, {.xScale = 0.7, .yScale = 0.9, .rotation = 90});
  Image& capName = picture("img/capName.png", {56, 34}, fromCenter(-86, -12));
  Image& tailName = picture("img/polyATailName.png", {112, 30}, fromCenter(-165, -55));
  /// The ring on the rough ER's ribosome that the exercise names, the one that the lesson enlarges.
  Image& boundRibosome = picture("img/boundRibosome.png", {28, 28}, ringOnTheRoughER);
  NamesOnTheWayOut& backgroundCellNames = panel<NamesOnTheWayOut>();
  Image& boundRibosomeName = picture("img/boundRibosomeName.png", {62, 40}, fromCenter(-16, -138));
  Image& roughERName = picture("img/roughERName.png", {94, 26}, fromCenter(-92, -146));
  Image& stripe = picture("img/stripe.png", {579, 17}, fromCenter(0, -21));
  MRNAStrand& mRNAStrand = hidden(add<MRNAStrand>(fromLeft(0, -21)));
  Group& ribosomeGroup = group({}, shown);
  Image& ribosomeTop =
      hidden(ribosomeGroup.add<Image>("img/ribosomeTop.png", Size{193, 127}, fromCenter(140, -85)));
  Image& ribosomeDown = hidden(ribosomeGroup.add<Image>("img/ribosomeDown.png", Size{187, 73}));
  /// In the exercise, the strand fades out at the right edge while its 3' end lies beyond it.
  StrandRunsOn& runsOnRight =
      hidden(add<StrandRunsOn>(StrandRunsOn::Edge::Right,
                               StrandRunsOn::onEdge(screen, StrandRunsOn::Edge::Right, screen.centerY + 11)));
  /// The marks of the strand's ends while they are drawn; the 3' mark follows its end once it comes in.
  Image& prime5 = picture("img/prime5.png", {11, 12}, fromLeft(insulin::fivePrimeEndX + 11, 29));
  Image& prime3 = picture("img/prime3.png", {11, 12}, {prime3X(0), prime5.y});
  /// While an end lies beyond an edge, the way to it.
  WayToEnd& wayTo5 = hidden(add<WayToEnd>(StrandRunsOn::Edge::Left, screen, prime5.y));
  WayToEnd& wayTo3 = hidden(add<WayToEnd>(StrandRunsOn::Edge::Right, screen, prime5.y));
  const Nodes tRNAGroups =
      Nodes::of(chainLength, [this](int i) -> Node& { return hidden(add<TRNAGroup>(i + 1, waitingSpot)); });
  Image& releaseFactor = picture("img/releaseFactor.png", {41, 71}, releaseFactorSpot);
  PolypeptideGroup& polypeptideGroup = hidden(add<PolypeptideGroup>(1, ballSpotP));

private:
  struct Pace;

  /// Where the mark of the way to the 5' end stands while the view is close.
  const Point wayTo5AtRest = wayTo5.position();

  /// How far below its dock the exercise's small subunit waits, so that it is seen to be not yet bound; on a
  /// wide screen, only as far as the caption's bar, 74 high along the screen's bottom, leaves it room.
  [[nodiscard]] double smallSubunitWaitsBelow() const {
    constexpr double captionBar = 74;
    constexpr double aboveTheCaption = 2;
    const double docked = smallSubunitDock.y + ribosomeDown.size.height / 2;
    return std::min(10.0, screen.bottom - captionBar - aboveTheCaption - docked);
  }
  template <typename Kind>
  static Kind& hidden(Kind& node) {
    return with(node, {.alpha = 0});
  }

  /// The ribosome keeps its distance from the left edge, however wide the screen is.
  [[nodiscard]] Point fromLeft(double dx, double dy) const { return {screen.left + dx, screen.centerY + dy}; }

  /// The mark of the 3' end waits at the right edge until that end comes into view, and then follows it
  /// until the small subunit, on which it would lie, leaves it no room.
  [[nodiscard]] double prime3X(int shifts) const {
    constexpr double halfMark = 5.5;
    const double besideRibosome = smallSubunitDock.x + ribosomeDown.size.width / 2 + halfMark + 3;
    return std::min(screen.right - 2 * halfMark,
                    std::max(besideRibosome, strandX(shifts) + insulin::strandLength + 7));
  }

  /// Whether the 3' end of the strand, after so many shifts, lies on the screen, with the mark that follows
  /// it.
  [[nodiscard]] bool showsThreePrimeEnd(int shifts) const {
    return strandX(shifts) + insulin::strandLength < screen.right;
  }
  /// A spent tRNA fades as it leaves by the top left corner, before it reaches the menu button there.
  Cue leaveByTopLeft(int number, Timing timing);

  /// Where `ball` stands in the chain of which amino acid `newest` has just joined, in the A site.
  [[nodiscard]] static Point chainPlace(int ball, int newest) {
    return PolypeptideGroup::ballPlace(ball, newest, PolypeptideGroup::Newest::InASite);
  }

  void runCycle(int number, const Pace& pace, const Listener& onShifted);

  Variant variant_;
};

}  // namespace corvalis
