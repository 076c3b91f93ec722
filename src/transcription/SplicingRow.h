// The pre-mRNA as a row of exons and introns, and the spliceosome that works its way along it.
#pragma once

#include <algorithm>

#include "content/Content.h"

namespace corvalis {

/// The row has six places, numbered from 1 at the left. Everything in it starts hidden.
class SplicingRow : public Content {
public:
  using Content::Content;

  static constexpr Size tileSize{104, 50};

  /// The row starts at the screen's left edge.
  const double left = screen.left;
  /// Once the first two introns have been cut out, the row closes up to five places. Where the screen is too
  /// narrow to show the last intron whole, it slides left as it closes up, leaving its empty first place.
  const double closedLeft = std::min(left, screen.right - 5 * tileSize.width - 4);
  /// Where the enlarged strand lies, letter over letter, when the tiles take its place.
  const double strandX = left + 230;

  [[nodiscard]] Point placeOf(int number) const { return placeIn(left, number); }
  [[nodiscard]] Point closedPlaceOf(int number) const { return placeIn(closedLeft, number); }
  [[nodiscard]] Node& frameAt(int number) const { return yellowBoxExonIntron[number - 1]; }

  // Where the spliceosome waits, where it makes its three cuts, how high it lifts, and where it leaves.
  const Point home = fromCenter(170, -100);
  const Point firstCut{left + 158, screen.centerY - 24};
  const Point secondCut{left + 368, screen.centerY - 24};
  const Point thirdCut{closedLeft + 468, screen.centerY - 24};
  const Change lifted{.y = screen.centerY - 74};
  const Point exit{screen.right + 125, screen.top + 104};

  Image& exon1 = picture("img/exon.png", tileSize, placeOf(1));
  Image& intron1 = picture("img/intron.png", tileSize, placeOf(2));
  Image& exon2 = picture("img/exon.png", tileSize, placeOf(3));
  Image& intron2 = picture("img/intron.png", tileSize, placeOf(4));
  Image& exon3 = picture("img/exon.png", tileSize, placeOf(5));
  Image& intron3 = picture("img/intron.png", tileSize, placeOf(6));
  const Nodes exons{exon1, exon2, exon3};
  const Nodes tiles{exons, intron1, intron2, intron3};
  const Nodes yellowBoxExonIntron = Nodes::of(6, [this](int i) -> Node& {
    return outline({102, 46}, placeOf(i + 1), yellow);
  });
  Image& spliceosome = picture("img/spliceosome.png", {125, 104}, home);

private:
  [[nodiscard]] Point placeIn(double rowLeft, int number) const {
    return {rowLeft + tileSize.width * (number - 0.5), screen.centerY + 53};
  }
};

}  // namespace corvalis
