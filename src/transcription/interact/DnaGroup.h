// The gene with all that works on it, in one group so that the view can draw back from it.
#pragma once

#include <array>
#include <span>

#include "transcription/GrowingRna.h"
#include "transcription/OpenDna.h"

namespace corvalis {

/// Its members' places are in its own units, which are the screen's until it is scaled down.
class DnaGroup : public Content {
public:
  /// On the promoter's TATA box, under the helix that it sits astride. It stays there while the polymerase
  /// copies the gene.
  Image& factor = picture("img/transcriptionFactor.png", {128, 54}, fromCenter(171, -120));
  Image& piece = picture("img/DNATranscriptionInteract.png", {570, 58}, fromCenter(16, -10));
  Image& leftPiece = picture("img/DNATranscriptionInteractLeft.png", {570, 58}, fromCenter(-488, -10));
  Image& baseStrip = picture("img/AGCT.png", {570, 34}, fromCenter(0, 41));
  /// The letters beyond the gene, and the terminator: shown once the view has drawn back over the whole gene.
  Image& extraBaseStrip = picture("img/additionalCGAT.png", {340, 11}, fromCenter(-409.5, 30));
  /// White as the backdrop, over the DNA and under all that works on it: the DNA fades out evenly under it,
  /// where its two pictures overlap too.
  Rectangle& veil = rectangle({1400, 800}, {71, 143}, white);
  Image& unwound =
      maskedPicture("img/unwindedGene.png", {720, 177}, fromCenter(-45, -10), openDna::maskWidth, {});
  /// Where the RNA's first nucleotide pairs.
  const Point rnaStart = fromCenter(-45 + modelGene::firstBaseInPicture, -46);
  Image& largePolymerase = picture("img/helicaseRNAOld.png", {368, 182}, fromCenter(-1, -10));
  /// The RNA's way out, from where it leaves the template: it draws away from the template inside the window,
  /// passes the enzyme's back wall, and bends up as the lesson's does, then on higher, so that where it runs
  /// on over the DNA it passes clear above the factor on the promoter.
  static constexpr std::array<Point, 27> exitCourse{
      {{0, 0},         {5, 0.5},       {9.9, 1.6},     {14.6, 3.1},  {23.2, 5.7},    {32.1, 7.5},
       {41, 8.2},      {50, 8.1},      {59, 7},        {67.7, 5},    {76.2, 2},      {84.4, -1.8},
       {92.1, -6.4},   {99.4, -11.7},  {106.7, -17},   {114, -22.3}, {121.2, -27.6}, {128.5, -32.9},
       {135.8, -38.1}, {143.1, -43.4}, {150.4, -48.7}, {157.6, -54}, {165.7, -58.1}, {174.2, -60.9},
       {183.1, -62.3}, {192.1, -62.8}, {420, -62.8}}};
  /// Over the polymerase, as in the lesson, so that it is seen whole as it leaves from the enzyme's back.
  /// The transcript of the whole gene, and no more.
  GrowingRna& rna = add<GrowingRna>(context, modelGene::geneLength, rnaStart, false,
                                    RnaExit{.course = exitCourse,
                                            .leavesAt = modelGene::shortHybridTo,
                                            .clearAt = modelGene::openTo - modelGene::shortHybridTo + 60});
  /// It waits above the gene, left of the factor and of the frame where it is to go, clear of both.
  Image& freePolymerase = picture("img/helicaseRNAalone.png", {98, 99}, fromCenter(-90, -104));

  explicit DnaGroup(const Context& given) : Content(given) {
    set(unwound, {.maskX = openDna::maskFor(largePolymerase.x, unwound)});
  }

  /// The polymerase goes to `to`, holding the DNA open inside it. The RNA follows.
  Cue movePolymerase(double to, Timing timing) {
    tween(unwound, {.maskX = openDna::maskFor(to, unwound)}, timing);
    rna.follow(to, timing);
    return tween(largePolymerase, {.x = to}, timing);
  }
  /// The same at once, as the learner drags it.
  void movePolymerase(double to) {
    set(largePolymerase, {.x = to});
    set(unwound, {.maskX = openDna::maskFor(to, unwound)});
    rna.keepUpWith(to);
  }
  /// Where the polymerase stands once it has read `count` bases, the last of them a hair behind it, so that
  /// it counts as read.
  [[nodiscard]] double placeAfter(int count) const {
    return rnaStart.x - modelGene::pitch * (count - 1) - modelGene::readingX - 0.01;
  }
  /// Where a free polymerase is seen as it binds or leaves.
  [[nodiscard]] Change freeOnBody() const {
    return {.at = Point{largePolymerase.x + openDna::bodyMiddle, largePolymerase.y},
            .scale = openDna::freeScale};
  }
};

}  // namespace corvalis
