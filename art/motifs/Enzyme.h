// The proteins that work on DNA. Each has a shape and a colour of its own, at whatever size it is drawn.
#pragma once

#include <string_view>
#include <vector>

#include "kit/Svg.h"

namespace corvalis::art {

struct Enzyme {
  std::string_view name;
  Color color;
  Points outline;                 ///< Within -1 to 1 both ways.
  Point nameAt = {};              ///< In the same measure.
  std::vector<Points> domains{};  ///< Lobes that stand out from behind the body, in the same measure.
};

extern const Enzyme primase;
extern const Enzyme polymeraseI;
extern const Enzyme polymeraseIII;
extern const Enzyme ligase;
extern const Enzyme bindingProtein;
extern const Enzyme rnaPolymerase;

/// The enzyme filling `box`, with its name in letters of `nameSize`; 0 leaves the name out.
void enzyme(Svg& svg, const Enzyme& which, const Box& box, double nameSize = 10);

/// Helicase, a ring of six subunits, filling `box`.
void helicase(Svg& svg, const Box& box);

}  // namespace corvalis::art
