// The transcription exercise: its cast in drawing order, and its steps.
#pragma once

#include "content/ChromosomeSet.h"
#include "content/Exercise.h"
#include "transcription/NuclearExport.h"
#include "transcription/SplicingRow.h"
#include "transcription/interact/DaughterStrand.h"
#include "transcription/interact/DnaGroup.h"

namespace corvalis {

class TranscriptionInteract : public Exercise {
public:
  explicit TranscriptionInteract(const Context& given);

private:
  static Captions captionList();

  // Initiation.cpp
  void findChromosome();
  void findGene();
  void bindFactor();
  void bindPolymerase();

  // Elongation.cpp
  void breakBonds();
  void pairNucleotides();
  void linkNucleotides();
  void onDaughterstrandFinish();
  void drivePolymerase();
  void freeRna();
  void freePolymerase();

  // Processing.cpp
  void addCapAndTail();
  void armEndPiece(Image& piece, Node& frame);
  void cutFirstIntron();
  void cutSecondIntron();
  void cutThirdIntron();
  void armSpliceosome(const Node& intron);
  void exportRna();
  void finish();

  Rectangle& tapArea(Size size, Point at) { return rectangle(size, at, lightBlue, {.alpha = unseen}); }

  const Point factorHome = fromCenter(171, -120);
  const Point factorDock = fromCenter(141, -50);
  const Point polymeraseDock = fromCenter(-10, -10);
  /// Round the gene's first six pairs, those of the close-up, each as wide as a base of the open DNA, from
  /// the one under the RNA's first nucleotide leftwards: where the polymerase's window opens them.
  const Point closeUpPairs = fromCenter(18, -10);
  const Point tailDock = fromCenter(-183, -20);
  /// Where the 3' end's name goes once the tail is on: over the tail's tip.
  const Point threePrimeBeyondTail = fromCenter(-209, -38);
  const Point capDock = fromCenter(165, -19);
  /// Where the 5' end's name goes once the cap is on: over the cap.
  const Point fivePrimeOverCap = fromCenter(165, -38);

  // From the genome to the gene.
  Nodes setLabels{picture("img/sexCHromosomes.png", {103, 92}, fromCenter(188, 35), shown),
                  picture("img/autosomes.png", {21, 175}, fromCenter(-220, -15), shown)};
  Rectangle& chromosome11Highlight = tapArea({40, 80}, fromCenter(158, -75));
  ChromosomeSet& chromosomeSet = with(panel<ChromosomeSet>(), shown);
  Image& karyotype = with(chromosomeSet.whole, shown);
  Image& chromosome11 = chromosomeSet.chromosome11;
  Image& chromosome11Name = picture("img/chromosome11Name.png", {90, 12}, fromCenter(-116, -20));
  Rectangle& geneTapArea = tapArea({40, 20}, fromCenter(-180, -112));
  Rectangle& factorFrame = outline({128, 54}, factorDock, gold);
  Rectangle& polymeraseFrame = outline({103, 99}, closeUpPairs, gold);
  DnaGroup& dna = add<DnaGroup>(context);
  /// Under the names of the row of letters, at the screen's edges, where the row runs on: its strand's name
  /// and the ways to its ends.
  Nodes codingRowEnds{picture("img/codingRowLeft.png", {104, 13}, {screen.left + 56, screen.centerY + 62}),
                      picture("img/wayTo5Right.png", {34, 12}, {screen.right - 21, screen.centerY + 62})};
  Image& transcriptionFactor = dna.factor;
  /// Where the gene lies once the view has drawn back from the bubble, at 0.7 times its size.
  const Point wideView = fromCenter(-50, -100);
  /// The same further left while the polymerase reads the gene: the factor shows whole at the right on a
  /// narrow screen, and the RNA that reaches out over the DNA does so too once it leaves.
  const Point readingView = fromCenter(-86, -100);
  Rectangle& zoomBand =
      rectangle({570, 61}, fromCenter(-181, -111), yellow, {.xScale = 0.07, .yScale = 0.09});

  // From the pre-mRNA to the cytoplasm.
  Rectangle& tailFrame = outline({70, 30}, tailDock, gold);
  Rectangle& capFrame = outline({28, 22}, capDock, gold);
  /// The RNA laid out, bases down: their pitch, and how far its backbone lies above its middle.
  Image& newMrna = picture("img/mRNANew.png", {341, 36}, fromCenter(0, -10));
  static constexpr double freshPitch = 17;
  static constexpr double freshBackbone = 10;
  /// How far below a nucleotide's middle, as the polymerase left it, its backbone lies.
  static constexpr double stickBackbone = 10;
  /// The names of its ends, over its end nucleotides, each clear of the frame beyond it.
  Image& fivePrime = picture("img/prime5.png", {11, 12}, fromCenter(141, -38));
  Image& threePrime = picture("img/prime3.png", {11, 12}, fromCenter(-141, -38));
  Image& tail = picture("img/tail.png", {66, 30}, fromCenter(-50, 60));
  Image& cap = picture("img/cap.png", {24, 18}, fromCenter(50, 60));
  Image& zoomedMrna = picture("img/mRNAZoomed.png", {SplicingRow::tilesWidth, SplicingRow::height},
                              fromCenter(-10, -19), {.xScale = 0.89, .yScale = 0.35});
  SplicingRow& row = add<SplicingRow>(context);
  NuclearExport& cell = add<NuclearExport>(context);
  /// Over the RNA at the terminator: paired inside the polymerase, and trailing from its back.
  Rectangle& mrnaTapArea = tapArea({250, 64}, fromCenter(45, -36));

  DaughterStrand& daughterStrand = panel<DaughterStrand>();
};

}  // namespace corvalis
