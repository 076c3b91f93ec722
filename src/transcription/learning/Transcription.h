// The transcription lesson: its cast in drawing order, and its steps.
#pragma once

#include "biology/ModelPreMrna.h"
#include "content/ChromosomeSet.h"
#include "content/HintArrow.h"
#include "content/InsulinAChainLayout.h"
#include "content/Lesson.h"
#include "transcription/GrowingRna.h"
#include "transcription/NuclearExport.h"
#include "transcription/OpenDna.h"
#include "transcription/SplicingRow.h"
#include "transcription/learning/FarPolymerase.h"

namespace corvalis {

class Transcription : public Lesson {
public:
  explicit Transcription(const Context& given);

private:
  static Captions captionList();

  // Genes.cpp
  void showChromosomeSet();
  void pickOutChromosome11();
  void nameGenes();
  void copyGeneToMrna();
  void showProteinProduct();
  void keepArrowBouncing();
  void pointAtTranslation();

  // Insulin.cpp
  void findPancreas();
  void showBothChains();
  void zoomOnChainA();
  void zoomOnNucleus();

  // Initiation.cpp
  void zoomOnGene();
  void markPromoter();
  void bindFactor();
  void bindPolymerase();
  void openBubble();
  void openDna();
  void startRna();

  // Strands.cpp
  void compareSugars();
  void compareBases();
  void nameTemplateStrand();
  void nameCodingStrand();
  void markBubble();

  // Elongation.cpp
  void elongate();
  void closeHelixBehind();
  void reachTerminator();
  void releaseRna();
  void showSeveralPolymerases();

  // Processing.cpp
  void showPreMrna();
  void addCap();
  void addTail();
  void showExonsAndIntrons();
  void splice();
  void leaveNucleus();
  void finish();
  Cue openWindow(Node& window, Node& highlight, Point end);
  /// The polymerase moves on until it reads the template base of the RNA's nucleotide `index`, and the RNA
  /// leaves from its back as it goes. The names of the strands' ends go with it.
  Cue movePolymeraseTo(int index, Timing timing);
  /// The nucleotides from `first` up to, but without, `end` fly in one by one, the first setting out after
  /// `delay`, and the polymerase moves on by one base as each lands, so that it always reads the base of the
  /// newest. The cue is the last one's landing.
  Cue transcribe(int first, int end, int delay);
  void closeWindow(Node& window, Point end);

  Text& words(std::string_view text, Point at, const TextStyle& style) {
    return with(add<Text>(text, at, style), {.alpha = 0});
  }
  Image& ribosomePart(std::string path, Size size, Point at, double scale) {
    return with(ribosomeStrandGroup.add<Image>(std::move(path), size, at), {.scale = scale, .alpha = 0});
  }
  Rectangle& startCodonMark() {
    auto& frame =
        ribosomeStrandGroup.add<Rectangle>(Size{3 * modelPreMrna::exportedPitch + 3, 15},
                                           fromCenter(modelPreMrna::exportedStartCodonX, -21), transparent);
    frame.stroke = yellow;
    frame.strokeWidth = 2;
    return with(frame, {.alpha = 0});
  }
  Group& initiatorTrnaWithMet() {
    auto& trna = ribosomeStrandGroup.add<Group>(Point{ribosomeDownLast1.x, ribosomeDownLast1.y} + trnaLifted);
    trna.add<Image>("img/initiatorTrna.png", Size{41, 82}, Point{});
    trna.add<Image>("img/ballmet.png", Size{25, 24}, Point{0, -50});
    // Its ends, named beside the top of its acceptor stem, the 3' end under the methionine that it carries,
    // in letters as large as the strand's names, clear of the ball.
    const TextStyle endName{.font = {endNameSize / trnaScale}, .color = Color{0.541, 0.247, 0.710}};
    trna.add<Text>("3'", Point{-19, -31}, endName);
    trna.add<Text>("5'", Point{19, -26}, endName);
    return with(trna, {.scale = trnaScale, .alpha = 0});
  }
  Cue blinkThrice(Node& highlight, int delay) { return blink(highlight, {1, 0, 1, 0, 1, 0}, {delay, 500}); }

  // Chromosome 11 enlarged.
  const Change enlarged{.at = fromCenter(-180, -22), .scale = 1, .alpha = 1};

  // The genome.
  Image& geneNucleus = picture("img/nucleusOfTheGene.png", {400, 240}, fromCenter(-140, -18));
  Image& sexChromosomes = picture("img/sexCHromosomes.png", {103, 92}, fromCenter(188, 35));
  Rectangle& chromosome11Highlight = rectangle({40, 80}, fromCenter(158, -75), lightBlue);
  ChromosomeSet& chromosomeSet = with(panel<ChromosomeSet>(), shown);
  Image& karyotype = chromosomeSet.whole;
  Image& chromosome11 = chromosomeSet.chromosome11;
  Image& autosomes = picture("img/autosomes.png", {21, 175}, fromCenter(-220, -15));
  Image& geneNames = picture("img/genesNames.png", {118, 184}, fromCenter(-100, -22));
  Image& chromosome11Name = picture("img/chromosome11Name.png", {90, 12}, fromCenter(-116, -20));
  /// Lights the insulin gene, the red band at the tip of the short arm.
  Rectangle& insulinGeneLight = rectangle({27, 4}, fromCenter(-180, -110), yellow);

  // Insulin, and where it is made.
  InsulinAChainLayout& layout = with(panel<InsulinAChainLayout>(), InsulinAChainLayout::overview);
  Image& chainA = picture("img/AChain.png", {61, 12}, fromCenter(-50, -100));
  Image& chainB = picture("img/BChain.png", {60, 12}, fromCenter(-50, 50));
  Image& insulinPicture = picture("img/insulinProtein.png", {430, 297}, fromCenter(126, 6), {.scale = 0.05});
  Image& arrowToInsulin = picture("img/arrowToInsulin.png", {124, 100}, fromCenter(84, -94));
  HintArrow& hintArrow =
      panel<HintArrow>("img/arrowTranscription.png", Size{28, 32}, fromCenter(-55, -100), Point{-10, 0});
  // Turned to point up, from under its middle, at the arrow that stands for translation.
  const Change atTranslation{.at = fromCenter(75, -90), .rotation = -90};
  Image& silhouette = picture("img/humanSilhouette.png", {169, 220}, fromCenter(0, -12));
  Image& organShade = picture("img/organShade.png", {74, 48}, fromCenter(0, 50));
  Image& pancreas = picture("img/organ.png", {303, 194}, fromCenter(0, 50), {.scale = 0.25});
  Image& pancreasName = picture("img/pancreasDescription.png", {71, 12}, fromCenter(-62, 18));
  Image& islets = picture("img/langerhans.png", {221, 221}, fromCenter(99, -33));
  Image& cell = picture("img/cell.png", {246, 200}, fromCenter(60, -70), {.scale = 0.05});
  // The nucleus sets out as the one drawn in the cell, whose radius is 41 units against its own 107.
  static constexpr double cellToNucleus = 107.0 / 41;
  const Point cellInView = fromCenter(23, -20);
  const Point nucleusInCell{-31, -14};
  const Point nucleusInView = fromCenter(40, -24);
  Image& nucleus =
      picture("img/openedNucleus.png", {223, 224}, cellInView + nucleusInCell, {.scale = 1 / cellToNucleus});
  /// The names of the nucleus and its DNA, which show only once it has grown, lest they float small over the
  /// cell while it melts away.
  Image& nucleusNames = picture("img/nucleusNames.png", {223, 224}, nucleusInView);

  // The gene and its polymerase.
  Image& tataBox = picture("img/tataBox.png", {150, 181}, fromCenter(160, -10));
  /// Names the TATA box under the factor for as long as the factor is drawn, once the close-up has gone.
  Image& tataName = picture("img/tataName.png", {150, 181}, fromCenter(160, -10));
  Rectangle& promoterHighlight = rectangle({206, 61}, fromCenter(133, -11), yellow);
  Image& promoterName = picture("img/promoterName.png", {380, 20}, fromCenter(50, 34));
  /// A band along the DNA beyond the gene, from 30 units left of its middle, under the helix, whose axis lies
  /// 13 units above its middle.
  Image& terminator = picture("img/terminator.png", {200, 90}, fromCenter(geneEndX - 30, 3));
  /// Its name below the helix, in the same frame, shown once the polymerase has let go of the DNA.
  Image& terminatorName = picture("img/terminatorName.png", {200, 90}, fromCenter(geneEndX - 30, 3));
  Image& dna = picture("img/promoterDNA.png", {570, 65}, fromCenter(0, -10));
  Image& transcriptionFactor =
      picture("img/transcriptionFactorNarrow.png", {80, 66}, {screen.right - 84, screen.top + 44});
  /// The factor on the TATA box, which it keeps to while the polymerase opens the DNA beside it.
  /// Its saddle's foot lies where the helix's upper backbone crests.
  const Change onTataBox{.at = fromCenter(198, -59)};
  // The polymerase binds beside the factor on the TATA box, over the first base of the gene, where the RNA
  // starts, just past the promoter; it opens the DNA there, from a base ahead of that one to the TATA box,
  // and reads that base first. Its right end lies behind the factor.
  static constexpr double geneStartX = 8;
  /// Where the gene ends, between its last base and the terminator's first pair.
  static constexpr double geneEndX = geneStartX - (modelGene::lessonGeneLength - 0.5) * modelGene::pitch;
  const Point rnaStart = fromCenter(geneStartX, -46);
  const double bindsAt = rnaStart.x - modelGene::readingX;
  /// A short stretch of a chromatin thread, where the nucleus's name of its DNA points, from the nucleus's
  /// middle; the band that widens into the gene's DNA starts there, as short and thin as the thread.
  static constexpr Point onAThread{46, -58};
  Rectangle& zoomBand = rectangle({570, 61}, {}, yellow, {.xScale = 0.05, .yScale = 0.08});
  Image& unwoundDna = maskedPicture("img/unwinded.png", {720, 177},
                                    {rnaStart.x - modelGene::firstBaseInPicture, screen.centerY - 10},
                                    openDna::wideMaskWidth, {});
  /// The open strands, squeezed to this share of their height, lie as far apart as the helix's backbones.
  static constexpr double closedShare = 0.4;
  Image& boundPolymerase = picture("img/helicaseRNA.png", {480, 182}, {bindsAt, screen.centerY - 10});
  // Over the polymerase, so that the RNA is seen whole as it leaves the template and then the enzyme's back.
  // Its 5' end gets its cap a nucleotide past the back wall, soon after it is out and well before the
  // terminator, as the helix closes behind the enzyme, where the cap is first named.
  static constexpr double rnaClearOfEnzyme =
      modelGene::wideOpenTo - modelGene::hybridTo + modelGene::thinWall + 30;
  GrowingRna& rna = add<GrowingRna>(
      context, modelGene::lessonGeneLength, rnaStart, true,
      RnaExit{
          .course = modelGene::wideExitCourse, .leavesAt = modelGene::hybridTo, .clearAt = rnaClearOfEnzyme});
  // The names of the strands' ends, over the polymerase while it reads the gene's first base. The lower
  // strand runs the other way: its ends are marked inside the window, over its bases. Each strand runs on
  // into the helix, so a short arrow points on to each end, its name at the tip.
  static constexpr double windowLeft = geneStartX + modelGene::openFrom - modelGene::readingX;
  static constexpr double windowRight = geneStartX + modelGene::wideOpenTo - modelGene::readingX;
  static constexpr double windowMiddle = (windowLeft + windowRight) / 2;
  /// The bubble's outline, under the names of the strands' ends, whose arrows cross it.
  Image& bubbleHighlight =
      picture("img/bubblehighlight.png", {180, 160}, fromCenter(windowMiddleAtThree, -10));
  Image& threePrime = picture("img/bubbleTo3Right.png", {34, 12}, fromCenter(windowRight, -116));
  Image& fivePrime = picture("img/bubbleTo5Left.png", {34, 12}, fromCenter(windowLeft, -116));
  Image& lowerThreePrime = picture("img/bubbleTo3Left.png", {34, 12}, fromCenter(windowLeft, 27));
  Image& lowerFivePrime = picture("img/bubbleTo5Right.png", {34, 12}, fromCenter(windowRight, 27));
  Text& threeFiveText = words("3'          5'", fromCenter(geneStartX - 45, -18),
                              {.font = {13}, .color = black, .anchor = {0, 0.5}});
  Text& textTemplateStrand =
      words("template strand", fromCenter(windowMiddle, -134), {.font = {12}, .color = darkGrey});
  const Nodes strandNames{threePrime, fivePrime, lowerThreePrime, lowerFivePrime, textTemplateStrand};
  std::vector<double> strandNamesAtFirstBase;  ///< Their x, each in the order of `strandNames`.
  /// Where the window's middle lies once the first three nucleotides have joined and the polymerase has moved
  /// on by two bases.
  static constexpr double windowMiddleAtThree = windowMiddle - 2 * modelGene::pitch;
  Text& textCodingStrand =
      words("coding strand", fromCenter(windowMiddleAtThree, 20), {.font = {12}, .color = darkGrey});
  Rectangle& slideTextTemplate = outline({120, 25}, fromCenter(windowMiddleAtThree, -134), gold);
  Rectangle& slideTextCoding = outline({90, 25}, fromCenter(windowMiddleAtThree, 20), gold);

  // RNA beside DNA.
  Image& sugarSlide = picture("img/slide1.png", {380, 204}, fromCenter(6, -22));
  Image& baseSlide = picture("img/slide2.png", {380, 204}, fromCenter(6, -22));
  Image& strandSlide = picture("img/slide3.png", {331, 208}, fromCenter(0, -22));
  /// The first two slides grow out of the bubble, and go back into it.
  const Change slideOrigin{.at = rnaStart, .scale = 0.01};

  // The whole gene from afar.
  Image& distantDna = picture("img/DNATranscriptionLearn.png", {570, 40}, fromCenter(0, 5));
  /// The first base of the gene, from which both have come: the one further along, at the left, has made
  /// as much more RNA as the way between them.
  const Point farGeneStart = fromCenter(modelGene::farGeneStartX, 5);
  const Change farView{.at = farGeneStart, .scale = modelGene::farScale};
  static constexpr int leadingMade = 22;
  static constexpr int followingMade = 7;
  static constexpr int farStrideMade = 5;  ///< The bases that each reads while the step shows them.
  FarPolymerase& leftEnzyme = with(panel<FarPolymerase>(leadingMade), farView);
  FarPolymerase& rightEnzyme = with(panel<FarPolymerase>(followingMade), farView);

  // The finished mRNA.
  NuclearExport& transcription = add<NuclearExport>(context);
  /// So far below its place the mRNA leaves the nucleus.
  static constexpr double poreDrop = 10;
  Image& mRNAlast2 = picture("img/mRNALast2.png", {126, 206}, {screen.right - 126, screen.centerY - 30});
  // Where the mRNA lies once it has shrunk beside its gene, with the ribosome that reads it.
  const Change shrunkMrna{.at = fromCenter(-6, -106), .scale = 0.5};
  Image& ribosomeOnMrna = picture("img/ribosomeOnMrna.png", {300, 184}, *shrunkMrna.at, {.scale = 0.5});
  /// The strand and the ribosome that comes onto it are drawn larger than they are laid out, about the middle
  /// of the screen a little above the strand, so that the strand's letters read as well as the translation
  /// lesson's.
  static constexpr double ribosomeViewScale = 1.4;
  const Point ribosomeViewPivot = fromCenter(0, -30);
  Group& ribosomeStrandGroup =
      group(ribosomeViewPivot * (1 - ribosomeViewScale), {.scale = ribosomeViewScale, .alpha = 1});
  // The small subunit binds the mRNA beside its cap, at the left, and moves along it to the start codon,
  // which follows the cap; there the large subunit joins it. The strand runs along the subunit's top, over
  // its P site, and the tRNA's anticodon sits on the strand's bases above it.
  /// So far down the small subunit lies: plainly below the strand, its top along the strand's backbone, as
  /// the translation topic shows it.
  static constexpr double smallSubunitY = -2;
  Image& ribosomeDownLast1 =
      ribosomePart("img/ribosomeBOTTOM.png", {187, 73}, fromCenter(-104, smallSubunitY), 0.5);
  /// Two posts of the small subunit, behind the strand, that hold the tRNA in its P site while it carries it:
  /// they rise past the bases to the sides of the anticodon, held above them.
  const Point holdOnSubunit{smallPSiteX, -31 - smallSubunitY};
  Image& trnaHold = ribosomePart("img/trnaHold.png", {30, 30}, fromCenter(-104 + smallPSiteX, -31), 1);
  Image& stripe = ribosomePart("img/stripesmall.png", {300, 25}, fromCenter(0, -21), 1);
  /// The P site of each subunit, at half size, lies so far right of its middle.
  static constexpr double smallPSiteX = 5;
  static constexpr double largePSiteX = 2.5;
  /// Where the small subunit, its P site over the start codon, lies.
  const Point onStartCodon = fromCenter(modelPreMrna::exportedStartCodonX - smallPSiteX, smallSubunitY);
  Image& ribosomeTopLast1 =
      ribosomePart("img/ribosomeUP.png", {193, 127},
                   onStartCodon + Point{smallPSiteX - largePSiteX, -60 - smallSubunitY}, 0.5);
  // The strand's ends, and its start codon in a yellow frame, named below the small subunit that stops there.
  Image& stripeFivePrime = ribosomePart("img/prime5.png", {11, 12}, fromCenter(-157, -31), 1);
  Image& stripeThreePrime = ribosomePart("img/prime3.png", {11, 12}, fromCenter(157, -31), 1);
  Rectangle& startCodonFrame = startCodonMark();
  Text& startCodonName =
      with(ribosomeStrandGroup.add<Text>("start codon " + std::string(insulin::codons.front()),
                                         fromCenter(modelPreMrna::exportedStartCodonX, 28 + smallSubunitY),
                                         TextStyle{.font = {9}, .color = darkGrey}),
           {.alpha = 0});
  /// The initiator tRNA, with its methionine, stands in the small subunit's P site: so much smaller than the
  /// translation topic draws it that its anticodon's bases lie as far apart as the strand's.
  static constexpr double trnaScale = modelPreMrna::exportedPitch / 12;
  static constexpr double endNameSize = 10;
  /// Its middle, from the small subunit's, once its anticodon pairs with the start codon; while the subunit
  /// carries it along the strand it is held higher in the site, its anticodon plainly apart from the bases
  /// that it passes, by more than half a base's height, so that none seems to pair with it before the start
  /// codon.
  const Point trnaOnCodon{smallPSiteX, -21 - smallSubunitY - 5.4 - 38.5 * trnaScale};
  const Point trnaLifted = trnaOnCodon - Point{0, 14};
  Group& initiatorTrna = initiatorTrnaWithMet();

  // The pre-mRNA.
  // The RNA that the lesson made, its thirteen nucleotides on a backbone at the height of the cap and tail.
  Rectangle& rectangleHighlight1 = rectangle({50, 50}, fromCenter(114, -20), amber);
  Rectangle& rectangleHighlight2 = rectangle({50, 50}, fromCenter(-116, -20), amber);
  Image& threePrimeRedmRNA = picture("img/prime3.png", {11, 12}, fromCenter(-116, -34));
  /// Where the 3' end's name goes once the tail is on: by the tail's tip.
  const double threePrimeBeyondTail = screen.centerX - 178;
  Image& fivePrimeRedmRNA = picture("img/prime5.png", {11, 12}, fromCenter(119, -36));
  Image& preMrna = picture("img/mRNATranscriptionLearn.png", {341, 36}, fromCenter(0, -31));
  Image& capWindow = picture("img/mRNAWindow.png", {318, 206}, fromCenter(0, -20));
  /// The tail's close-up lies above the strand, clear of the menu button, as large as the room there allows;
  /// a frame marks the tail and the strand's end that it shows.
  const double tailWindowScale = std::min(1.0, (screen.centerY - 52 - (screen.top + 3)) / 137);
  Image& tailWindow = picture("img/polyAtail.png", {211, 137}, fromCenter(-60, -52 - 68.5 * tailWindowScale),
                              {.scale = tailWindowScale});
  Rectangle& tailMark = outline({130, 40}, fromCenter(-124.5, -29), amber);
  Image& cap = picture("img/cap.png", {24, 18}, fromCenter(119, -19));
  Image& tail = picture("img/tailBasesUp.png", {66, 30}, fromCenter(-141, -20));
  Image& mRNAZoomed = picture("img/mRNAZoomed.png", {SplicingRow::tilesWidth, SplicingRow::height},
                              fromCenter(0, -19), {.xScale = 0.58, .yScale = 0.35});
  SplicingRow& row = add<SplicingRow>(context);

  // Highlights that lie over everything.
  Nodes sugarBoxes{outline({30, 25}, fromCenter(146, 22), gold),
                   outline({30, 25}, fromCenter(-66, 21), gold)};
  Rectangle& uracilBox = outline({100, 180}, fromCenter(80, -20), gold);
  // What the slide of the three strands enlarges: the front seven columns of the bubble, where the RNA pairs,
  // from the template's backbone to the coding strand's.
  Rectangle& pairsBox = outline(
      {116, 146},
      fromCenter(windowLeft - 2 * modelGene::pitch + modelGene::basesInWindow * modelGene::pitch / 2, -11),
      gold);
  Group& chainACircles = group();
  Group& chainBCircles = group();
};

}  // namespace corvalis
