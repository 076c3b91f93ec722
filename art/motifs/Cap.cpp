/*
 * Draws an ellipse with an optional label, whose size and slight lift both scale with the
 * half-width.
 */
#include "motifs/Cap.h"

#include "kit/Palette.h"
#include "motifs/Body.h"

namespace corvalis::art {

void rnaCap(Svg& svg, Point middle, double halfWidth, bool isNamed) {
  body(svg, Path::ellipse(middle, halfWidth, 0.78 * halfWidth), colorOf(Base::G));
  if (isNamed) svg.text(middle - Point{0, 0.07 * halfWidth}, "cap", {.size = 0.82 * halfWidth});
}

}  // namespace corvalis::art
