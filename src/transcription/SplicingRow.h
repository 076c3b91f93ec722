// The pre-mRNA as a row of exons and introns, and the spliceosome that works its way along it.
#pragma once

#include <algorithm>

#include "biology/ModelPreMrna.h"
#include "content/Content.h"

namespace corvalis {

/// From the 3' end at the left to the 5' end at the right, seven stretches, numbered from 1: exon, intron,
/// exon, intron, exon, intron, and a short exon that carries the cap, so that every intron lies between two
/// exons. Past the last exon the strand runs on, not drawn, to the poly-A tail at the left. When an intron is
/// cut out, what lies left of it closes up to the right, so the 5' end stays where it is. Everything in it
/// starts hidden.
class SplicingRow : public Content {
public:
  explicit SplicingRow(const Context& given) : Content(given) {}

  static constexpr double height = 50;
  /// Each stretch is as wide as its bases.
  static constexpr double exonWidth = 5 * modelPreMrna::rowPitch;
  static constexpr double intronWidth =
      static_cast<double>(modelPreMrna::intron.size() + 1) * modelPreMrna::rowPitch;
  static constexpr double endExonWidth = 2 * modelPreMrna::rowPitch;
  static constexpr double tilesWidth = 3 * exonWidth + 3 * intronWidth + endExonWidth;
  static constexpr Size tailSize{43, 34};
  /// Once the last intron is out there is room for the tail to grow, so that its letters read as the exons'
  /// do. Its picture is drawn at that size.
  static constexpr double splicedTailScale = 1.4;
  static constexpr Size drawnTailSize = {.width = splicedTailScale * tailSize.width,
                                         .height = splicedTailScale * tailSize.height};
  static constexpr Size capSize{24, 18};
  static constexpr Size breakSize{12, 14};

  const double rowY = screen.centerY + 53;
  /// The row and its two end pieces lie about the middle of the screen.
  const double left = screen.centerX - (tilesWidth + breakSize.width + tailSize.width + capSize.width) / 2 +
                      breakSize.width + tailSize.width;
  /// Where the enlarged strand lies, letter over letter, when the tiles take its place.
  const double strandX = left + tilesWidth / 2;

  /// Stretch `number` once the first `cut` introns have been cut out.
  [[nodiscard]] Point placeOf(int number, int cut = 0) const;
  [[nodiscard]] Node& frameAt(int number) const { return frames[number - 1]; }
  /// Intron `intron`, cut out at both ends, drops away from the row and is gone.
  Cue cutOut(int intron, Timing timing) {
    return tween(stretches[2 * intron - 1], {.y = rowY + 12, .scale = 0.8, .alpha = 0}, timing);
  }
  /// Closes the gap that intron `intron` leaves.
  Cue closeUp(int intron, Timing timing);

  // Where the spliceosome waits, where it makes its three cuts, how high it lifts, and where it leaves. On
  // an intron, its arch spans it, its feet on the backbone of the exons beside it, above their letters, and
  // its blades on the borders.
  const Point home = fromCenter(170, -100);
  [[nodiscard]] Point cutOver(int intron) const { return {placeOf(2 * intron).x, rowY - 58}; }
  const Change lifted{.y = screen.centerY - 74};
  const Point exit{screen.right + 125, screen.top + 104};

  Image& strandBreak = picture("img/strandBreak.png", breakSize, {left - breakSize.width / 2, rowY - 15});
  Image& tail =
      picture("img/tailInRow.png", drawnTailSize,
              {left - breakSize.width - tailSize.width / 2 + 1, rowY - 15}, {.scale = 1 / splicedTailScale});
  Image& exon1 = stretch("img/exon1.png", 1);
  Image& intron1 = stretch("img/intron.png", 2);
  Image& exon2 = stretch("img/exon2.png", 3);
  Image& intron2 = stretch("img/intron.png", 4);
  Image& exon3 = stretch("img/exon3.png", 5);
  Image& intron3 = stretch("img/intron.png", 6);
  Image& exon4 = stretch("img/exon4.png", 7);
  Image& cap = picture("img/cap.png", capSize, {left + tilesWidth + capSize.width / 2 - 1, rowY - 15});
  Image& threePrime =
      picture("img/prime3.png", {11, 12}, {left - breakSize.width - tailSize.width - 1, rowY - 27});
  Image& fivePrime = picture("img/prime5.png", {11, 12}, {left + tilesWidth + capSize.width + 2, rowY - 27});
  const Nodes stretches{exon1, intron1, exon2, intron2, exon3, intron3, exon4};
  /// All that is left once the introns are out.
  const Nodes exons{tail, strandBreak, exon1, exon2, exon3, exon4, cap, threePrime, fivePrime};
  const Nodes tiles{exons, intron1, intron2, intron3};
  const Nodes frames = Nodes::of(7, [this](int i) -> Node& {
    return outline({widthOf(i + 1) - 2, height - 4}, placeOf(i + 1), yellow);
  });
  Image& spliceosome = picture("img/spliceosome.png", {125, 104}, home);

private:
  [[nodiscard]] static double widthOf(int number) {
    if (number == 7) return endExonWidth;
    return number % 2 == 1 ? exonWidth : intronWidth;
  }
  Image& stretch(std::string path, int number) {
    return picture(std::move(path), {widthOf(number), height}, placeOf(number));
  }
};

inline Point SplicingRow::placeOf(int number, int cut) const {
  double middle = left + widthOf(number) / 2;
  for (int before = 1; before < number; ++before) middle += widthOf(before);
  // Each intron cut out to the right lets this stretch move up.
  for (int intron = 1; intron <= cut; ++intron) {
    if (2 * intron > number) middle += intronWidth;
  }
  return {middle, rowY};
}

inline Cue SplicingRow::closeUp(int intron, Timing timing) {
  const double breakX = placeOf(1, intron).x - (exonWidth + breakSize.width) / 2;
  const bool isLast = 2 * intron + 1 == static_cast<int>(stretches.size());
  const double tailScale = isLast ? splicedTailScale : 1;
  const double tailWidth = tailSize.width * tailScale;
  const double tailX = breakX - (breakSize.width + tailWidth) / 2 + 1;
  tween(strandBreak, {.x = breakX}, timing);
  tween(tail, {.x = tailX, .scale = tailScale / splicedTailScale}, timing);
  tween(threePrime, {.x = tailX - tailWidth / 2 - 2}, timing);
  Cue done;
  for (int stretch = 1; stretch < 2 * intron; stretch += 2)
    done = moveTo(stretches[stretch - 1], placeOf(stretch, intron), timing);
  return done;
}

}  // namespace corvalis
