// The DNA replication lesson: its cast in drawing order, and its steps.
#pragma once

#include <algorithm>
#include <cmath>

#include "content/Lesson.h"
#include "replication/BubbleStrips.h"
#include "replication/EndMarks.h"
#include "replication/ForkPlaces.h"
#include "replication/OkazakiFragments.h"
#include "replication/ParentDna.h"
#include "replication/learning/DNAZoomed.h"
#include "replication/learning/DaughterStrandRepl.h"

namespace corvalis {

class Replication : public Lesson {
public:
  explicit Replication(const Context& given);

private:
  static Captions captionList();

  // Chromosomes.cpp
  void divideCell();
  void zoomOnChromosome();
  void unwindToChromatin();
  void pointOutDoubleStrand();

  // Nucleotides.cpp
  void showLadder();
  void nameNucleotideParts();
  void pointOutBasePairs();
  void showPyrimidines();
  void showPurines();
  void pairAdenineWithThymine();
  void pairGuanineWithCytosine();

  // Unzipping.cpp
  void bringHelicase();
  void breakHydrogenBonds();
  void openFork();
  void coatSingleStrands();

  // LeadingStrand.cpp
  void bringPolymerase();
  void matchNucleotides();
  void pointOutPyrophosphates();
  void pointOutLinks();
  void joinBackbone();
  void extendLeadingStrand();
  void pointOutLeadingStrand();

  // LaggingStrand.cpp
  void tryOtherTemplate();
  void layPrimers();
  void dockOnPrimers();
  void buildFragments();
  void replacePrimers();
  void sealNick();

  // TwoMolecules.cpp
  void proofread();
  void showBubbles();
  void mergeBubbles();
  void tellHost(ContentEvent event) { dispatch(event); }

  /// The dividing cell stands where the left of its two daughters will, so that the two end up in the middle.
  static constexpr double cellX = -92;
  static constexpr double daughtersX = 0;
  Image& cellLayer(std::string path, const Change& look = {}) {
    return picture(std::move(path), {187, 177}, fromCenter(cellX, -10), look);
  }
  Image& stageName(std::string path, double dx, const Change& look = {}) {
    return picture(std::move(path), {110, 20}, fromCenter(dx, 68.5), look);
  }
  /// One stage gives way to the next: the names change where the next picture has become the plainer of the
  /// two, halfway through, so that the cell always bears the name of what it shows most.
  Cue nextStage(const Nodes& from, const Nodes& to, int next, Timing timing);
  /// Of the ladder: at the left edge where the screen is wide, but never past the right edge, at whose end
  /// its strands end.
  [[nodiscard]] double ladderX() const { return std::min(screen.left + 252, screen.right - 262); }
  /// Over one of its pairs, `dx` from its centre.
  Rectangle& pairHighlight(double dx) {
    return rectangle({50, 150}, {ladderX() + dx, screen.centerY}, amber);
  }
  Image& newLowerStrand(double dx, double maskOffset) {
    return maskedPicture("img/strandRed.png", {435, 30}, fromCenter(dx, 7), masks::mask,
                         {.maskX = maskOffset});
  }

  /// A fragment's growing end lies this far behind the middle of the polymerase III that makes it, under its
  /// trailing edge: the enzyme covers the template ahead, where the fragment will grow.
  static constexpr double endBehindPolymerase = 21;
  /// A fragment starts at its primer's 3' end, on the right, this far from the primer's middle,
  static constexpr double fragmentStart = primerLength / 2;
  /// and so a polymerase III lands there with both of the primer's nucleotides in view behind it, a little
  /// higher than in the exercise, so that the one at the origin keeps clear of the origin's name below it.
  static constexpr Point onLaggingPrimer{fragmentStart + endBehindPolymerase, onPrimer.y - 9};
  /// Whether a polymerase III at `at` would cover the other fork's name, as by the origin on a narrow screen.
  [[nodiscard]] bool coversTheOtherForksName(Point at) const {
    return std::abs(at.x - places.otherForkName.x) < (polymeraseSize.width + otherForkNameSize.width) / 2 &&
           std::abs(at.y - places.otherForkName.y) < (polymeraseSize.height + otherForkNameSize.height) / 2;
  }
  static constexpr Size polymeraseSize{44, 76};
  static constexpr Size otherForkNameSize{72, 28};
  /// Above it, where it passes over the binding proteins as they let go, and a little left, clear of the
  /// origin's line.
  static constexpr Point toPolymeraseLabel{-4, -50};
  /// Where polymerase III tries the lower template: in the middle of the gap between two binding proteins,
  /// how far right of there it comes in, how far it heads toward the fork before it stops, and how far it
  /// goes the other way once it has turned back.
  static constexpr double betweenTheProteins = 5;
  static constexpr double approachFrom = 40;
  /// The upper molecule's new strand has its backbone this far below the place where the leading strand
  /// begins.
  static constexpr double upperBackbone = 21.5;
  static constexpr double triedToward = 5;
  static constexpr double turnedBack = 6;
  /// Unbound, it keeps between the leading strand and the tips of the lower template's bases, at a size
  /// that leaves a clear gap to both.
  static constexpr double hoverScale = 0.5;
  /// There its name stands on its right, the line from the name touching its side.
  static constexpr Point hoveringNameBeside{40, 0};
  /// The lower template's bases reach this far below a lagging primer's centre, and the leading strand's
  /// lower edge lies this far below the place where it begins.
  static constexpr double templateTipsBelowPrimer = 9;
  static constexpr double leadingStrandBottomBelowStart = 27.5;
  [[nodiscard]] double hoverY() const {
    return (places.primers[0].y + templateTipsBelowPrimer + places.leadingStart.y +
            leadingStrandBottomBelowStart) /
           2;
  }
  /// Once it has turned back, the crossed-out way stands beside it on the fork's side, and the way that it
  /// can build points on from its name on the other side, all at its height between the strands.
  static constexpr Point crossBeside{-34, 0};
  /// Polymerase I on a lagging primer, a little above its middle: over the primer's letters, whose place it
  /// fills, and the gap above, with the template's letters below in view.
  static constexpr Point overALaggingPrimer{0, -7};
  static constexpr Point arrowBeside{57, 0};
  const ForkPlaces places{screen};
  /// Polymerase III at the primer's 3' end, its left nucleotide: over the template to its left, where the
  /// strand will grow, with both of the primer's nucleotides in view beside it.
  const Point onPrimersThreePrimeEnd = places.leadingPrimer + Point{-36, -12};

  // Mitosis.
  Image& cellBase = cellLayer("img/CellBase.png", shown);
  Image& cellNucleus = cellLayer("img/NucleusReplicationLearn.png", shown);
  Nodes centrioles{cellLayer("img/centriole.png", shown), cellLayer("img/centriole_2.png"),
                   cellLayer("img/centriole_3.png")};
  Nodes chromosomes{cellLayer("img/chromosomes_1.png", shown), cellLayer("img/chromosomes_2.png"),
                    cellLayer("img/chromosomes_3.png"), cellLayer("img/chromosomes_4.png"),
                    cellLayer("img/chromosomes_5.png")};
  Image& pinchingCell = picture("img/AllCell_6.png", {374, 177}, fromCenter(daughtersX, -10));
  Image& daughterCells = picture("img/AllCell_7.png", {374, 177}, fromCenter(daughtersX, -10));
  /// Under the cell, and then under the two that it becomes.
  Nodes stageNames{stageName("img/stageInterphase.png", cellX, shown),
                   stageName("img/stageProphase.png", cellX),
                   stageName("img/stageMetaphase.png", cellX),
                   stageName("img/stageAnaphase.png", cellX),
                   stageName("img/stageTelophase.png", daughtersX),
                   stageName("img/stageDaughterCells.png", daughtersX)};
  Nodes cellStages{cellBase, cellNucleus, centrioles, chromosomes, pinchingCell, daughterCells, stageNames};

  // From the chromosome down to its DNA.
  Image& dividingCell = picture("img/cellMitosis.png", {190, 184}, fromCenter(145, -40));
  /// The same cell between divisions, where the lens looks into its nucleus.
  Image& cellBetweenDivisions = picture("img/cellInterphase.png", {190, 184}, dividingCell.position());
  Image& zoomWindow = maskedPicture("img/zoom.png", {209, 169}, fromCenter(18, -45), masks::circlemask,
                                    {.alpha = 1, .maskX = 220});
  Image& enlargedChromosome = picture("img/chromosomeIncreased.png", {94, 128}, fromCenter(-4, -47));
  Image& chromosome = picture("img/chromosome.png", {228, 92}, fromCenter(-104, -57));
  Image& chromatin = picture("img/chromatin.png", {97, 59}, fromCenter(51, 20));
  Image& nucleosomeDesc = picture("img/NucleosomeDesc.png", {83, 42}, fromCenter(-64, 63));
  Image& dnaDesc = picture("img/DNAdesc.png", {126, 133}, fromCenter(-164, -37));
  /// What the lens then shows: threads of chromatin.
  Image& unwindingChromosome = picture("img/chromosomeUnwind.png", {94, 128}, fromCenter(-4, -47));
  Image& chromatinOverview = picture("img/Overall.png", {334, 198}, fromCenter(-118, -12));
  Image& strandHighlight = picture("img/DNAHighlight2.png", {334, 198}, fromCenter(-118, -12));

  // Nucleotides and their bases.
  Nodes rectangleHighlights{pairHighlight(51), pairHighlight(100), pairHighlight(149), pairHighlight(199)};
  Image& ladder = picture("img/dnaReplicationLearn.png", {506, 192}, {ladderX(), screen.centerY - 15});
  Image& highlight = picture("img/highlight.png", {506, 192}, ladder.position());
  Image& nucleotide = picture("img/molecule.png", {332, 212}, fromCenter(0, -20));
  Image& phosphateRegion = picture("img/phosphateGroup.png", {250, 60}, fromCenter(-20, -75));
  Image& sugarRegion = picture("img/pentose.png", {164, 119}, fromCenter(-5, -25));
  Image& baseRegion = picture("img/nitrogenousBase.png", {113, 133}, fromCenter(85, -5));
  Image& pyrimidineHighlight = picture("img/pyrymidineHihlight.png", {373, 224}, fromCenter(0, -28));
  Image& pyrimidines = picture("img/pyrymidynes.png", {373, 224}, fromCenter(0, -28));
  Image& purineHighlight = picture("img/purinesHighlight.png", {436, 202}, fromCenter(1, -29));
  Image& purines = picture("img/purines.png", {436, 202}, fromCenter(0, -28));
  Image& doubleBind = picture("img/doubleBind.png", {453, 176}, fromCenter(0, -10));
  Image& bind2 = picture("img/doublebind2.png", {453, 176}, fromCenter(0, -10));
  Image& tripleBind = picture("img/tripleBind.png", {453, 211}, fromCenter(0, -10));

  // The parent DNA and its opening.
  Image& helicaseLabel = picture("img/labelHelicase.png", {100, 29}, fromCenter(155, -65));
  ParentDna& dna = add<ParentDna>(context);
  DNAZoomed& zoomedDna = panel<DNAZoomed>();
  Image& separatedStrands = picture("img/smallerChain.png", {570, 145}, fromCenter(0, -20));
  EndMarks& parentEnds = panel<EndMarks>(EndMarks::Of::ParentStrands);
  /// Each names its strand for the fork that we follow, over that fork's side of the origin.
  static constexpr Size templateNameSize{156, 20};
  Image& captionsLeadingStrand =
      picture("img/leadingTemplateOurFork.png", templateNameSize, fromCenter(-110, -113));
  Image& captionsLaggingStrand =
      picture("img/laggingTemplateOurFork.png", templateNameSize, fromCenter(-110, 72));
  /// Where the fork that we follow has gone, where the other one has, and where both came from, for as long
  /// as the forks are spoken of.
  static constexpr Size forkMarkSize{64, 18};
  static constexpr Size polymeraseLabelSize{100, 29};
  Image& captionsReplicationFork = picture("img/labelreplicationFork.png", forkMarkSize, places.forkName);
  Image& captionsOtherFork = picture("img/labelOtherFork.png", otherForkNameSize, places.otherForkName);
  Image& originMark = picture("img/labelOrigin.png", {40, 170}, places.originMark);
  Image& captionsPolymerase3 =
      picture("img/labelPolymerase3.png", polymeraseLabelSize, places.polymeraseHome + toPolymeraseLabel);
  /// Three for the upper strand from the left, then three for the lower.
  Nodes bindingProteins = Nodes::of(6, [this](int) -> Node& {
    return picture("img/SSB.png", {42, 60}, {screen.centerX + 190, screen.top + 30});
  });

  // The leading strand.
  Rectangle& leadingHighlight = rectangle({440, 32}, fromCenter(-65, -48), amber);
  Image& leadingStrand = maskedPicture("img/daughterStrand1.png", {440, 31}, fromCenter(-65, -48),
                                       masks::mask2b, {.alpha = 1, .maskX = 1101});
  /// Laid by primase at the origin. Polymerase III starts from it.
  /// Polymerase I takes it away from its 5' end, on the right, as the DNA that replaces it grows there.
  Image& leadingPrimer =
      maskedPicture("img/leadingPrimer.png", {30, 32}, places.leadingPrimer, primerLength, {});
  /// Over the leading strand, on whose backbone two of them stand.
  EndMarks& newEnds = panel<EndMarks>(EndMarks::Of::LeadingStrandAndTemplate);
  Image& polymerase3 = picture("img/polymerase3.png", {44, 76}, places.polymeraseHome);
  Image& hoveringPolymeraseName = picture("img/labelPolymerase3Beside.png", {62, 18}, places.polymeraseHome);
  /// Under the primer once polymerase III has landed beside it.
  Image& leadingPrimerName =
      picture("img/labelLeadingPrimer.png", {70, 40}, places.leadingPrimer + Point{-26.5, 31});
  DaughterStrandRepl& pairingPanel = panel<DaughterStrandRepl>();

  // The lagging strand. Of each two, the one at the right primer comes first: the fragment that ends there,
  // and the polymerase that lands on it.
  Nodes fragments = addOkazakiFragments(*this, screen);
  const OtherFork otherFork{screen};
  /// Its leading strand, on the lower template, and its first fragment, on the upper.
  Nodes otherForkStrands = addOtherForkStrands(*this, screen);
  Nodes primers{picture("img/primer.png", {30, 32}, places.primers[0]),
                picture("img/primer.png", {30, 32}, places.primers[1])};
  /// Left in the backbone where the primer between the fragments was, until ligase seals it.
  Rectangle& nick = rectangle(nickGap, places.nick, white);
  /// Left in the upper backbone where the other fork's fragment, grown over the leading strand's primer,
  /// meets our leading strand's 5' end, until ligase seals it.
  Rectangle& upperOriginNick = rectangle(
      nickGap, {places.leadingPrimer.x - (primerLength / 2), places.leadingStart.y + upperBackbone}, white);
  Nodes primases{picture("img/primaseNew.png", {74, 103}, places.supply),
                 picture("img/primaseNew.png", {74, 103}, places.supply)};
  /// Above the primases, which still sit on the primers when it shows.
  Image& captionsRNAPrimer = picture("img/labelRNAPrimer.png", {115, 30}, fromCenter(-126, -20));
  Nodes laggingPolymerases{picture("img/polymerase3.png", polymeraseSize, places.supply),
                           picture("img/polymerase3.png", polymeraseSize, places.supply)};
  /// The other fork's, which builds that fork's fragment on the upper template.
  Image& otherForkPolymerase = picture("img/polymerase3.png", {44, 76}, otherFork.polymeraseStart);
  /// One replaces the right primer and then the leading strand's; another, at the same time, the left primer.
  Image& largePolymeraseI = picture("img/polymeraseINew.png", {104, 142}, places.supply);
  Image& leftPolymeraseI = picture("img/polymeraseINew.png", {104, 142}, places.supply);
  Image& sealingStrand = newLowerStrand(-68, -333);
  /// Closes the lower strand at the origin, where the right fragment meets the other fork's leading strand.
  Image& originJoint = picture("img/originJoint.png", {24, 30}, fromCenter(154, 7));
  Nodes fragmentEnds = addFragmentEnds(*this, screen);
  Nodes leadingJointEnds = addLeadingJointEnds(*this, screen);
  /// Both drawn at half size, with a name large enough to read at that size.
  Image& ligase = picture("img/ligaseHalfSize.png", {80, 88}, places.supply);
  /// Another, which seals the two joints by the origin, one after the other.
  Image& originLigase = picture("img/ligaseHalfSize.png", {80, 88}, places.supply);
  /// Beside the polymerase that tried the lower template, on the fork's side: the way that it cannot build,
  /// crossed out.
  Image& towardTheFork = picture("img/cannotBuildThisWay.png", {46, 22}, screen.center());
  Image& polymerase3BadAnswer = picture("img/x.png", {35, 25}, screen.center());
  /// Beside the polymerase that tried the lower template: the way that it can build there.
  Image& buildsAwayFromTheFork = picture("img/buildsThisWay.png", {46, 22}, screen.center());
  Image& polymeraseI = picture("img/polymeraseI.png", {64, 71}, {places.supply.x, screen.centerY - 60});
  /// About the joint where the left primer's fragment ends in 3' and the primer begins in 5'.
  Image& okazakiCircleWindow =
      picture("img/circleZoom.png", {36, 52}, {places.primers[1].x - primerLength / 2, screen.centerY},
              {.scale = 0.01});
  /// Along the two fragments, between the strands, from just right of the fork's mark, which lies nearer the
  /// middle on a narrower screen.
  static constexpr Size bracketsSize{341, 20};
  const Point bracketsAt = fromCenter(-46.5, -24);
  [[nodiscard]] double bracketsWindow() const {
    const double shownFrom = places.forkName.x + (forkMarkSize.width / 2) + 2 - bracketsAt.x;
    return std::max(shownFrom, -bracketsSize.width / 2) + (bracketsSize.width / 2);
  }
  Image& okazakiBrackets = maskedPicture("img/okazakiBrackets.png", bracketsSize, bracketsAt,
                                         bracketsSize.width, {.maskX = bracketsWindow()});
  /// Along the third, the other fork's, on the upper template from the origin on past the right edge, where
  /// the other fork's name stands aside for it. It hugs that fragment's backbone from below, its line well
  /// above the other two's, so that it reads as the upper molecule's and not the lower's.
  Image& upperOkazakiBracket = picture("img/okazakiBracketUpper.png", {160, 8},
                                       {otherFork.fragmentEndX() + 80, places.leadingStart.y + 27});
  /// Its name, level with the other two's, clear of the origin's mark where the screen has room and on a
  /// narrow screen over the mark's stretch between the molecules, but never past the right edge.
  static constexpr Size upperOkazakiNameSize{92, 18};
  Image& upperOkazakiName =
      picture("img/labelOkazakiFragment.png", upperOkazakiNameSize,
              {std::min(otherFork.fragmentEndX() + 4, screen.right - 3 - upperOkazakiNameSize.width) +
                   (upperOkazakiNameSize.width / 2),
               bracketsAt.y + 1.5});
  /// There the other fork's name stands above the DNA at the right, over the mark of the strand's end.
  [[nodiscard]] Point otherForkNameAboveTheDna() const {
    return {places.otherForkName.x, screen.centerY - 126};
  }

  Nodes bubbles = addBubbleStrips(*this, screen);
  Nodes bubbleLeavers = addBubbleLeavers(*this, screen);
  Image& moleculeNames = addMoleculeNames(*this, screen);
};

}  // namespace corvalis
