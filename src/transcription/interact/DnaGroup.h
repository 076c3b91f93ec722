// The gene with all that works on it, in one group so that the view can draw back from it.
#pragma once

#include <array>
#include <cmath>
#include <span>

#include "transcription/GrowingRna.h"
#include "transcription/OpenDna.h"

namespace corvalis {

/// Its members' places are in its own units, which are the screen's until it is scaled down.
class DnaGroup : public Content {
public:
  /// From the middle of the screen: where the RNA's first nucleotide pairs, over a letter of the row, and
  /// where the terminator's band begins, at the left, beyond which lie more letters.
  static constexpr double rnaStartX = -45 + modelGene::firstBaseInPicture;
  static constexpr double terminatorLeft = rnaStartX - 32.5 * modelGene::pitch;
  /// Between two letters of the row.
  static constexpr double letterGap = 1.6;

  /// On the promoter's TATA box, under the helix that it sits astride. It stays there while the polymerase
  /// copies the gene.
  Image& factor = picture("img/transcriptionFactor.png", {128, 54}, fromCenter(171, -120));
  Image& piece = picture("img/DNATranscriptionInteract.png", {570, 58}, fromCenter(16, -10));
  Image& leftPiece = picture("img/DNATranscriptionInteractLeft.png", {570, 58}, fromCenter(-488, -10));
  Image& baseStrip = picture("img/AGCT.png", {570, 34}, fromCenter(0, 41));
  /// Under the letters that spell the gene, which run to the left from where the RNA starts.
  Image& geneName = picture("img/geneName.png", {250, 20}, fromCenter(rnaStartX - 7 * modelGene::pitch, 43));
  /// The same where the view has drawn back, below the polymerase that reads those letters, which would
  /// otherwise cover it.
  const Point geneNameBelowPolymerase = fromCenter(rnaStartX - 7 * modelGene::pitch, 93);
  /// There, drawn as the view lies at 0.7 times its size, with letters that much larger, to read as well:
  /// its top where the smaller name's would lie.
  Image& geneNameWide = picture("img/geneNameWide.png", {250, 22}, geneNameBelowPolymerase + Point{0, 1});
  /// The letters beyond the gene, and the terminator: shown once the view has drawn back over the whole gene.
  Image& extraBaseStrip = picture("img/additionalCGAT.png", {340, 11}, fromCenter(-409.5, 30));
  /// White as the backdrop, over the DNA and under all that works on it: the DNA fades out evenly under it,
  /// where its two pictures overlap too.
  Rectangle& veil = rectangle({1400, 800}, {71, 143}, white);
  Image& unwound =
      maskedPicture("img/unwindedGene.png", {720, 177}, fromCenter(-45, -10), openDna::maskWidth, {});
  /// Where the RNA's first nucleotide pairs.
  const Point rnaStart = fromCenter(rnaStartX, -46);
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
    endRowOnWholeLetters();
  }

  /// The row of letters, as the group now stands, ends at either edge of the screen on a whole letter.
  void endRowOnWholeLetters() {
    endOnWholeLetters(baseStrip);
    endOnWholeLetters(extraBaseStrip, fromCenter(terminatorLeft, 0).x);
  }

  /// Masks a strip of the row so that it ends at either edge of the screen on a whole letter: those that the
  /// edge would cut are left out. Where the strip ends on the screen it ends as it is drawn, and so it does
  /// where the left edge cuts the band that lies right of `lettersTo`, which may run on past it.
  void endOnWholeLetters(Image& strip, double lettersTo = Pose::unmasked) {
    constexpr double pitch = modelGene::pitch;
    constexpr double letterHalf = (pitch - letterGap) / 2;
    // In the strip's units from its middle: its end, the screen's edges, and the middle of a letter, from
    // which the others lie a pitch apart. A cut falls in the gap between two letters.
    const double end = strip.size.width / 2;
    const double left = (screen.left - x) / xScale - strip.x;
    const double right = (screen.right - x) / xScale - strip.x;
    const double aLetter = rnaStart.x - strip.x;
    const bool cutsLetters = left > -end && left < lettersTo - strip.x;
    const double from =
        cutsLetters ? aLetter + (std::ceil((left + letterHalf - aLetter) / pitch) - 0.5) * pitch : -end;
    const double to =
        right < end ? aLetter + (std::floor((right - letterHalf - aLetter) / pitch) + 0.5) * pitch : end;
    set(strip, {.maskX = (from + to) / 2, .maskWidth = to - from});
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
