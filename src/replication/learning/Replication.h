// The DNA replication lesson: its cast in drawing order, and its steps.
#pragma once

#include "content/Lesson.h"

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

  Image& cellLayer(std::string path, const Change& look = {}) {
    return picture(std::move(path), {187, 177}, fromCenter(-130, -10), look);
  }

  // Mitosis.
  Image& cellBase = cellLayer("img/CellBase.png", shown);
  Image& cellNucleus = cellLayer("img/NucleusReplicationLearn.png", shown);
  Nodes centrioles{cellLayer("img/centriole.png", shown), cellLayer("img/centriole_2.png"),
                   cellLayer("img/centriole_3.png")};
  Nodes chromosomes{cellLayer("img/chromosomes_1.png", shown), cellLayer("img/chromosomes_2.png"),
                    cellLayer("img/chromosomes_3.png"), cellLayer("img/chromosomes_4.png"),
                    cellLayer("img/chromosomes_5.png")};
  Image& pinchingCell = picture("img/AllCell_6.png", {374, 177}, fromCenter(-38, -10));
  Image& daughterCells = picture("img/AllCell_7.png", {374, 177}, fromCenter(-38, -10));
  Nodes cellStages{cellBase, cellNucleus, centrioles, chromosomes, pinchingCell, daughterCells};

  // From the chromosome down to its DNA.
  Image& dividingCell = picture("img/cellMitosis.png", {190, 184}, fromCenter(145, -40));
  Image& zoomWindow = maskedPicture("img/zoom.png", {209, 169}, fromCenter(18, -45), masks::circlemask,
                                    {.alpha = 1, .maskX = 220});
  Image& enlargedChromosome = picture("img/chromosomeIncreased.png", {94, 128}, fromCenter(-4, -47));
  Image& chromosome = picture("img/chromosome.png", {228, 92}, fromCenter(-104, -57));
  Image& chromatin = picture("img/chromatin.png", {97, 59}, fromCenter(51, 20));
  Image& nucleosomeDesc = picture("img/NucleosomeDesc.png", {83, 42}, fromCenter(-64, 63));
  Image& dnaDesc = picture("img/DNAdesc.png", {126, 133}, fromCenter(-164, -37));
  Image& unwindingChromosome = picture("img/chromosomeUnwind.png", {94, 128}, fromCenter(-4, -47));
  Image& chromatinOverview = picture("img/Overall.png", {334, 198}, fromCenter(-118, -12));
  Image& strandHighlight = picture("img/DNAHighlight2.png", {334, 198}, fromCenter(-118, -12));
};

}  // namespace corvalis
