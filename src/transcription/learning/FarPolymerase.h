// One of the polymerases that follow each other along a gene, seen from afar: drawn as the close-up draws
// the polymerase at work, smaller, with its own bubble and the RNA that it has made since the gene's start.
#pragma once

#include <array>
#include <span>

#include "biology/ModelGene.h"
#include "engine/Text.h"
#include "transcription/GrowingRna.h"
#include "transcription/OpenDna.h"

namespace corvalis {

class FarPolymerase : public Content {
public:
  /// In its own units, those of the close-up, from the gene's first base on the axis of the DNA; it is
  /// placed and scaled as a whole. It can make an RNA of `length` nucleotides.
  FarPolymerase(const Context& given, int length) : Content(given), length_(length) {
    // Its 5' end is seen only once it has risen up beside the polymerase: the cap is turned a quarter turn,
    // its name upright.
    if (rna.capName != nullptr) with(*rna.capName, {.rotation = 90});
  }

  /// At once, as it stands once it has read `made` bases: its RNA that long.
  void standAt(int made) {
    const double to = placeAfter(made);
    set(polymerase, {.at = Point{to, 0}});
    set(name, {.at = Point{to + openDna::wideBodyMiddle, nameY}});
    set(strands, {.maskX = openDna::maskFor(to, strands, openDna::wideBodyMiddle)});
    rna.keepUpWith(to);
  }

  /// It reads on until it has read `made` bases, one every `interval`, the first landing a second after
  /// `delay`; the helix opens ahead of it and closes behind it. The cue is the last nucleotide's landing.
  Cue transcribe(int from, int made, int delay, int interval) {
    for (int count = from + 1; count <= made; ++count) {
      const int lands = delay + 1000 + interval * (count - from - 1);
      const Timing step{lands - interval, interval};
      const double to = placeAfter(count);
      tween(polymerase, {.x = to}, step);
      tween(name, {.x = to + openDna::wideBodyMiddle}, step);
      tween(strands, {.maskX = openDna::maskFor(to, strands, openDna::wideBodyMiddle)}, step);
      rna.follow(to, step);
    }
    return rna.grow(from, made, delay, interval);
  }

private:
  /// As in the close-up, the RNA leaves the template behind its newest six nucleotides, still inside the
  /// window, and draws away from it there; past the enzyme's back wall it rises steeply, so that a long RNA
  /// stands clear of the polymerase that follows behind.
  static constexpr std::array<Point, 16> risingCourse{{{0, 0},
                                                       {11, 5},
                                                       {22, 10},
                                                       {34, 13},
                                                       {46, 13},
                                                       {57, 10},
                                                       {67, 4},
                                                       {77, -3},
                                                       {86, -12},
                                                       {93, -22},
                                                       {99, -33},
                                                       {103, -45},
                                                       {106, -58},
                                                       {107, -72},
                                                       {108, -86},
                                                       {108, -300}}};
  /// Its 5' end gets its cap once it has come out past the back wall.
  static constexpr double clearOfEnzyme =
      modelGene::wideOpenTo - modelGene::hybridTo + modelGene::thinWall + 30;
  static constexpr double nameY = 104;
  /// The RNA's nucleotides pair with the template in a row so far above the axis.
  static constexpr double rnaRowY = -36;

  /// Where the polymerase stands once it has read `made` bases.
  [[nodiscard]] static double placeAfter(int made) {
    return -modelGene::readingX - modelGene::pitch * (made - 1);
  }

  int length_;

public:
  /// The open strands, seen only through the polymerase's window, with the first base read at the start.
  Image& strands = maskedPicture("img/unwindedFar.png", {720, 177}, {-modelGene::firstBaseInPicture, 0},
                                 openDna::wideMaskWidth, shown);
  Image& polymerase = picture("img/polymeraseUnnamed.png", {480, 182}, {placeAfter(1), 0}, shown);
  /// Below it, clear of its RNA, which rises above it.
  Text& name = with(add<Text>("RNA polymerase", Point{placeAfter(1) + openDna::wideBodyMiddle, nameY},
                              TextStyle{.font = {19}, .color = black}),
                    shown);
  GrowingRna& rna =
      with(add<GrowingRna>(
               context, length_, Point{0, rnaRowY}, true,
               RnaExit{.course = risingCourse, .leavesAt = modelGene::hybridTo, .clearAt = clearOfEnzyme}),
           shown);
};

}  // namespace corvalis
