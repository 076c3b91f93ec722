// Three ribosomes on one mRNA, seen from afar. The farther one has come from the 5' end, the longer its
// chain.
#pragma once

#include <algorithm>

#include "content/Content.h"

namespace corvalis {

class Polysome : public Content {
public:
  explicit Polysome(const Context& given) : Content(given) {
    apply({.at = screen.center(), .scale = farScale});
  }

  /// The third ribosome assembles at the start codon as the first did. Its small subunit comes in along the
  /// strand from the capped 5' end, beyond the left edge, below the strand, carrying the initiator tRNA above
  /// it in its P site, the anticodon held clear of the bases until it sits down on the start codon. Only then
  /// does the large subunit, which has waited high above, come straight down onto it, the tRNA passing up
  /// into its P site.
  Cue assembleThirdRibosome() {
    const Point smallDock = ribosomeDownLast3.position();
    const Point chainDock = startChain.position();
    const Point largeDock = ribosomeTopLast3.position();
    const double alongTheStrand = smallDock.x - roundTheCapX();
    const Point held{-alongTheStrand, -heldAboveTheBases};
    set(ribosomeDownLast3, {.at = smallDock - Point{alongTheStrand, 0}});
    set(startChain, {.at = chainDock + held});
    moveTo(ribosomeDownLast3, smallDock, {2000, 2500});
    moveTo(startChain, chainDock + Point{0, held.y}, {2000, 2500});
    moveTo(startChain, chainDock, {4500, 500});
    // Its bottom above the Met until it comes down, its P site over the tRNA. It shows only once the small
    // subunit sits on the start codon, for the small subunit binds first.
    set(ribosomeTopLast3, {.at = Point{largeDock.x, waitingHighY}, .alpha = 0});
    fadeIn(ribosomeTopLast3, {4500, 500});
    return moveTo(ribosomeTopLast3, largeDock, {5000, 2000});
  }

private:
  static constexpr double farScale = 0.4;
  /// From one ribosome to the next.
  static constexpr double spacing = 475;
  static constexpr double strandPieceWidth = 578;
  /// How far above the bases the arriving initiator tRNA holds its anticodon.
  static constexpr double heldAboveTheBases = 15;
  /// Where the large subunit waits, so high that its bottom is clear of the Met on the arriving tRNA.
  static constexpr double waitingHighY = -270;
  static constexpr Size smallSubunitSize{187, 73};

  /// Where the small subunit starts: wholly beyond the strand's 5' end and off the screen's left edge.
  [[nodiscard]] double roundTheCapX() const {
    const double capEnd = -1.5 * strandPieceWidth;
    const double leftEdge = (screen.left - screen.centerX) / farScale;
    return std::min(capEnd, leftEdge) - smallSubunitSize.width / 2 - 10;
  }

  // Each takes the x of the ribosome's P site.
  Image& smallSubunit(double site) {
    return picture("img/ribosomeBOTTOM.png", smallSubunitSize, {site - 10, 35}, shown);
  }
  Image& largeSubunit(double site) {
    return picture("img/ribosomeUP.png", {193, 127}, {site - 5, -60}, shown);
  }
  Image& chain(const char* path, double site) { return picture(path, {280, 360}, {site - 115, -181}, shown); }

  /// The strand, in three pieces end to end, with the codon that each ribosome reads beneath it.
  Image& strand(int piece) {
    return picture("img/polysomeStrand" + std::to_string(piece) + ".png", {strandPieceWidth, 20},
                   {strandPieceWidth * (piece - 2), 0}, shown);
  }

  Image& ribosomeDownLast1 = smallSubunit(spacing);
  Image& ribosomeTopLast1 = largeSubunit(spacing);
  Image& ribosomeDownLast2 = smallSubunit(0);
  Image& ribosomeTopLast2 = largeSubunit(0);
  Image& ribosomeDownLast3 = smallSubunit(-spacing);
  Image& ribosomeTopLast3 = largeSubunit(-spacing);
  Image& longChain = chain("img/longChain.png", spacing);
  Image& shortChain = chain("img/shortChain.png", 0);
  Image& startChain = chain("img/startChain.png", -spacing);
  Image& stripeLast1 = strand(1);
  Image& stripeLast2 = strand(2);
  Image& stripeLast3 = strand(3);
  Image& names = picture("img/polysomeNames.png", {240, 164}, {}, {.scale = 1 / farScale, .alpha = 1});
};

}  // namespace corvalis
