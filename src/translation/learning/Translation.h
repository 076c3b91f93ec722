// The translation lesson: its cast in drawing order, and its steps.
#pragma once

#include "content/ChromosomeSet.h"
#include "content/HintArrow.h"
#include "content/InsulinAChainLayout.h"
#include "content/Lesson.h"
#include "translation/SecretedInsulin.h"
#include "translation/TranslationSceneData.h"
#include "translation/learning/Panels.h"
#include "translation/learning/Polysome.h"

namespace corvalis {

class Translation : public Lesson {
public:
  explicit Translation(const Context& given);

private:
  static Captions captionList();

  // Proteins.cpp
  void startAnimate();
  void enlargeProtein();
  void showAminoAcids();
  void showSharedStructure();
  void pointOutSideChain();
  void showTwoAminoAcids();
  void formPeptideBond();
  void growPolypeptide();
  [[nodiscard]] Point entryPointOfBall(int number) const;
  void unfoldChain();
  void pointOutCysteines();
  void formDisulfideBridge();
  void showInsulin();

  // InsulinGene.cpp
  void zoomOnPancreas();
  void zoomOnGene();
  void transcribeGene();
  void leaveNucleus();

  // Initiation.cpp
  void bringSubunits();
  void pointOutSubunits();
  void bindSmallSubunit();
  /// Where the small subunit waits, at the strand's height, for the strand's cap to come to its end.
  [[nodiscard]] Point waitingSubunit() const;
  /// The initiator tRNA bound in the small subunit's P site before the strand has come, from the subunit's
  /// middle: its anticodon rests on the bed of the site.
  [[nodiscard]] Point seatedInSiteP() const;
  /// The initiator tRNA in the small subunit's P site, from the subunit's middle, its anticodon a little
  /// above the bases that pass between them.
  [[nodiscard]] Point passingInSiteP() const;
  /// How far right of its place the strand lies while the small subunit waits beyond its 5' end.
  [[nodiscard]] double strandWaitingShift() const;
  void readCodons();
  void pointOutStartCodon();
  void showTRNA();
  void pointOutAnticodon();
  void compareWithCodon();
  void bindFirstTRNA();
  void bindLargeSubunit();
  void pointOutSiteP();

  // Elongation.cpp
  void bringSecondTRNA();
  void matchSecondCodon();
  void passMethionine();
  void translocate();
  void pointOutEnds();
  void releaseFirstTRNA();
  void elongate();

  // Termination.cpp
  void pointOutStopCodon();
  void bindReleaseFactor();
  void releaseChain();
  void showPolysome();
  void joinChains();
  void secreteInsulin();
  void finish();

  /// On the strand's letters, so far from the left edge.
  [[nodiscard]] Point onStrand(double dx) const { return {screen.left + dx, screen.centerY + 9}; }

  /// Where the frame stands on the codon at `codon`: a little below the letters' middle, so that its top
  /// edge passes under the letters of an anticodon that sits on them.
  [[nodiscard]] static Point framing(Point codon) { return codon + Point{0, 2}; }

  /// The middle of codon `index` once the strand has moved `shifts` codons along, at its letters' height.
  [[nodiscard]] Point codonOnStrand(int index, int shifts = 0) const {
    return onStrand(insulin::codonX(index) - insulin::strandTravel(shifts));
  }

  /// How far the cap of the exported mRNA lies from its picture's middle, at full size.
  static constexpr double capFromTheMiddle = 79;
  /// How far the exported mRNA's cap lies left of its middle once it is stretched into a strand.
  static constexpr double stretchedCapFromTheMiddle = capFromTheMiddle * TranslationSceneData::mRNAStretched;
  /// How far the cap stops from the middle of the ringed dot on the rough ER: just outside the ring.
  static constexpr double capClearOfTheRing = 5;
  /// Where the freed chain comes back, at full size, from where it was lifted.
  static constexpr Point chainReturns{-38, 25};
  /// How far at least the top of the returned chain stands below the screen's top edge.
  static constexpr double chainClearOfTheTop = 12;
  /// Where the freed release factor comes to rest from the A site: up and right, clear of both parted
  /// subunits, under the chain.
  static constexpr Point releaseFactorDrifts{240, -30};
  /// Where the freed last tRNA drifts once it has lifted off its codon: on over the strand, clear of the
  /// parted subunits, well under the chain and behind the release factor.
  static constexpr Point lastTRNADrifts{140, -14};
  static constexpr Color frameBlue{0.152, 0.49, 0.835};
  /// How far the spent tRNA rises up the E site's channel as it leaves, until the whole of it is out of the
  /// large subunit's top.
  static constexpr double upTheESite = 110;
  /// How far the initiator tRNA's anticodon passes above the bases on its way to the start codon, plainly
  /// clear of them.
  static constexpr double passingAboveTheStrand = 14;
  /// How far above its middle the small subunit's body begins, the top of its beds.
  static constexpr double smallSubunitTop = 28;
  /// How far below its middle a tRNA's anticodon ends, at the tips of its bases.
  static constexpr double anticodonBelowTheTRNA = 40;
  /// How far the anticodon of a tRNA bound to the small subunit alone reaches into its bed.
  static constexpr double anticodonInTheBed = 1;
  /// How far above the Met on the first tRNA the large subunit passes over it before it comes down.
  static constexpr double clearAboveTheMet = 4;
  /// Half the width of a 4:3 screen, from its left edge to its middle.
  static constexpr double fourByThreeHalfWidth = 240;
  const Point nucleusInView = fromCenter(40, -24);
  const Point startCodon = codonOnStrand(0);

  // From mRNA to protein.
  Image& introMRNA = picture("img/mRNA.png", {424, 49}, fromCenter(13, -105));
  Image& insuline = picture("img/insuline.png", {215, 150}, fromCenter(0, 6));
  HintArrow& arrow = panel<HintArrow>("img/arrow.png", Size{32, 28}, fromCenter(0, -60), Point{0, 10});
  Image& protein = picture("img/protein.png", {54, 19}, fromCenter(140, 20));
  Image& mRNAt = picture("img/mRNAt.png", {54, 19}, fromCenter(140, -71));
  Image& mRNABig = picture("img/mRNABig.png", {295, 209}, fromCenter(0, 6), {.scale = 0.72});

  // Amino acids and their chains.
  Image& aminoacids = picture("img/aminoacids.png", {351, 205}, fromCenter(16, -37), {.scale = 1.15});
  Image& aminoacidsBase =
      picture("img/aminoacidsBase.png", {293, 228}, fromCenter(-130, -97), {.scale = 0.35});
  Image& Formula = picture("img/Formula.png", {258, 134}, fromCenter(0, -63));
  Image& H2NOH = picture("img/H2NOH.png", {258, 134}, fromCenter(0, -63));
  Image& Rest = picture("img/Rest.png", {258, 134}, fromCenter(0, -63));
  Image& description = picture("img/description.png", {229, 49}, fromCenter(-70, -100));
  AminoAcidPair& formulas = panel<AminoAcidPair>(1.7, 15);
  InsulinAChainLayout& foldedChain = panel<InsulinAChainLayout>();
  /// Its name stands above the middle of the chain, its line down to the chain.
  Image& polypeptideDescription = picture("img/polypeptideDescription.png", {91, 80}, fromCenter(20, -100));
  Image& insulinDescription = picture("img/insulinDescription.png", {51, 12}, fromCenter(60, -100));
  /// Below the B chain's left end, clear of the molecule and just above the caption: insulin in its receptor
  /// on a cell, and glucose going in.
  Image& insulinAtWork = picture("img/insulinAtWork.png", {150, 58},
                                 {screen.centerX - 135, screen.bottom - (74 + 4 + 58 / 2.0)});

  // From the body down to the gene.
  Image& humanSilhouette = picture("img/humanSilhouette.png", {169, 220}, fromCenter(0, -12));
  Image& organShade = picture("img/organShade.png", {74, 48}, fromCenter(0, 50));
  Image& organ = picture("img/organ.png", {303, 194}, fromCenter(0, 50), {.scale = 0.25});
  Image& isletsName = picture("img/isletsName.png", {62, 56}, fromCenter(79, -18));
  Image& langerhans = picture("img/langerhans.png", {221, 221}, fromCenter(99, -33));
  /// The islet that the lens magnifies, ringed on the pancreas, with a line to the lens's rim.
  Image& magnifiedIslet = picture("img/magnifiedIslet.png", {32, 16}, fromCenter(-11, -27));
  Image& cell = picture("img/cell.png", {246, 200}, fromCenter(60, -70), {.scale = 0.05});
  Image& nucleus = picture("img/openedNucleus.png", {223, 224}, fromCenter(-8, -34), {.scale = 0.12});
  /// Named only once the nucleus has grown to fill the view, where the cell and its names have gone.
  Image& nucleusNames = picture("img/nucleusNames.png", {223, 224}, nucleusInView);
  ChromosomeSet& chromosomeSet = with(panel<ChromosomeSet>(), shown);
  Image& chromosome11 = chromosomeSet.chromosome11;
  Rectangle& chromosomeFrame = outline({38, 15}, fromCenter(0, -110), yellow);
  Image& insulinGeneNames = picture("img/insulinGeneNames.png", {320, 199}, fromCenter(0, -22));

  // The ribosome at work.
  TranslationSceneData& scene = add<TranslationSceneData>(context, TranslationSceneData::Variant::Lesson);
  /// As wide as three bases, its sides running between a codon's outer bases and the next ones, so that it
  /// holds three letters and no part of a fourth.
  Rectangle& codonFrame = outline({3 * 12, 18}, framing(startCodon), frameBlue);
  /// Under the start codon's frame, clear of the anticodon held above it.
  Image& codon = picture("img/codon.png", {50, 12}, startCodon + Point{0, 20});
  /// Beside the anticodon of the first tRNA, as it sits on the start codon, a little above it and clear of
  /// the strand's letters, its line ending at the right side of the anticodon's frame.
  Image& anticodon =
      picture("img/anticodon.png", {87, 36}, scene.siteP + TRNAGroup::anticodonOffset + Point{48, -14});
  /// The ends of the anticodon, either side of its letters as the first tRNA sits on the start codon, and of
  /// the codon, below the strand, under the ends of the codon's frame.
  Image& anticodonEnds = picture("img/anticodonEnds.png", {66, 12}, scene.siteP + TRNAGroup::anticodonOffset);
  Image& codonEnds = picture("img/codonEnds.png", {66, 12}, startCodon + Point{0, 15});
  /// A lens on the pairs of the start codon and the anticodon of the tRNA in the P site.
  Image& startCodonBonds = picture("img/startCodonBonds.png", {147, 122}, scene.siteP + Point{-53.5, -2.5});
  Polysome& threeRibosomeGroup = panel<Polysome>();

  // Labels and close-ups.
  Image& chainA = picture("img/AChain.png", {61, 12}, fromCenter(-50, -100));
  Image& chainB = picture("img/BChain.png", {60, 12}, fromCenter(-50, 50));
  /// The lens on the left magnifies the islet's capillary where the insulin leaves its beta cell.
  Image& capillaryCallout = picture("img/capillaryCallout.png", {262, 188}, fromCenter(-37, -35));
  Image& capillary = picture("img/capillaryWindow.png", {168, 168}, fromCenter(-130, -33));
  /// The finished insulin, which the lens shows leaving its beta cell and entering the capillary.
  SecretedInsulin& secretedInsulin = panel<SecretedInsulin>();
  Image& pancreasDescription = picture("img/pancreasDescription.png", {71, 12}, fromCenter(110, 50));
  /// Below the strand, beyond the ribosome.
  Image& ribosomeWay = picture("img/ribosomeWay.png", {150, 36}, onStrand(320) + Point{0, 42});
  Text& stopLabel =
      with(add<Text>("STOP", onStrand(184) + Point{0, 18}, TextStyle{.font = {12}, .color = yellow}),
           {.alpha = 0});
  BreakingBindingTRNA& bondPanel = panel<BreakingBindingTRNA>();
  FormulasJoin& peptidePanel = panel<FormulasJoin>();
};

}  // namespace corvalis
