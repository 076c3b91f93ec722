// Solid things: soft, outlined and lit from the upper left.
#pragma once

#include "kit/Svg.h"

namespace corvalis::art {

/// Any rounded solid: an organelle, an organ, a bead.
void body(Svg& svg, const Path& outline, Color color, double outlineWidth = 0.9);

/// A ball with a glint.
void bead(Svg& svg, Point center, double radius, Color color);

/// A protein through the points of `outline`: a body with a glint and a faintly knobbly surface.
void protein(Svg& svg, const Points& outline, Color color);

/// A glossy cord: a backbone, a fibre, a duct.
void tube(Svg& svg, const Path& course, Color color, double thickness);

}  // namespace corvalis::art
