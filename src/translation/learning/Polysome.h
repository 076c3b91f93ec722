// Three ribosomes on one mRNA, seen from afar. The farther one has come from the 5' end, the longer its
// chain.
#pragma once

#include "content/Content.h"

namespace corvalis {

class Polysome : public Content {
public:
  explicit Polysome(const Context& given) : Content(given) {
    apply({.at = screen.center(), .scale = farScale});
  }

  /// The subunits of the third ribosome come in from below and above. The initiator tRNA stands on the start
  /// codon as the small one arrives, before the large one joins them.
  Cue assembleThirdRibosome() {
    hide(startChain);
    fadeIn(startChain, {4500, 500});
    tweenFrom(ribosomeDownLast3, {.at = Point{-330, 170}}, {2000, 3000});
    // The large subunit comes down from high on the screen, not from beyond its edge, which would cut it.
    tweenFrom(ribosomeTopLast3, {.alpha = 0}, {2000, 1000});
    return tweenFrom(ribosomeTopLast3, {.at = Point{-330, -320}}, {2000, 5000});
  }

private:
  static constexpr double farScale = 0.4;
  /// From one ribosome to the next.
  static constexpr double spacing = 475;
  static constexpr double strandPieceWidth = 578;

  // Each takes the x of the ribosome's P site.
  Image& smallSubunit(double site) {
    return picture("img/ribosomeBOTTOM.png", {187, 73}, {site - 10, 35}, shown);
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
