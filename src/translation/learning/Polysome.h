// Three ribosomes on one mRNA, seen from afar.
#pragma once

#include "content/Content.h"

namespace corvalis {

class Polysome : public Content {
public:
  explicit Polysome(const Context& given) : Content(given) {
    apply({.at = screen.center(), .scale = 0.4});
    for (const double middle : {-578, 0, 578}) picture("img/stripe.png", {579, 17}, {middle, 0}, shown);
  }

  /// The subunits of the third ribosome come in from below and above.
  Cue assembleThirdRibosome() {
    tweenFrom(ribosomeDownLast3, {.at = Point{0, 300}}, {2000, 3000});
    return tweenFrom(ribosomeTopLast3, {.at = Point{0, -500}}, {2000, 5000});
  }

private:
  Image& smallSubunit(double middle) {
    return picture("img/ribosomeBOTTOM.png", {187, 73}, {middle, screen.centerY - 125}, shown);
  }
  Image& largeSubunit(double middle) {
    return picture("img/ribosomeUP.png", {193, 127}, {middle, screen.centerY - 220}, shown);
  }

  Image& ribosomeDownLast1 = smallSubunit(screen.left - 477);
  Image& ribosomeTopLast1 = largeSubunit(screen.left - 472);
  Image& ribosomeDownLast2 = smallSubunit(0);
  Image& ribosomeTopLast2 = largeSubunit(0);
  Image& ribosomeDownLast3 = smallSubunit(screen.left + 473);
  Image& ribosomeTopLast3 = largeSubunit(screen.left + 478);
};

}  // namespace corvalis
