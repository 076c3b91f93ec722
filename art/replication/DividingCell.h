// The parts of an animal cell that show while it divides.
#pragma once

#include "kit/Svg.h"

namespace corvalis::art {

inline constexpr Color nucleoplasmColor = Color::hex(0xDCD6F3);

/// Cytoplasm within a double line of membrane clockwise through `outline`, with organelles just inside its
/// rim. They keep clear of the places where `centrosomes` will be.
void cellBody(Svg& svg, const Points& outline, const Points& centrosomes);

/// An empty nucleus in an envelope with pores.
void nucleusWithPores(Svg& svg, Point center, double radius);

/// Two centrioles at right angles, and, once the cell divides, the star of short fibres around them.
void centrosome(Svg& svg, Point at, bool radiates = true);

/// One fibre of the spindle, which bows outwards on its way from a pole.
void spindleFibre(Svg& svg, Point pole, Point to, double width = 1);

/// The fibres that reach from pole to pole, `halfWidth` either side of the axis at the equator.
void spindle(Svg& svg, Point pole, Point otherPole, double halfWidth);

}  // namespace corvalis::art
