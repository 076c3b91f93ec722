// Bases and single strands, drawn flat. A is pointed and fits the notch of T and U; G is domed and fits
// the cup of C.
#pragma once

#include <string_view>

#include "biology/Base.h"
#include "kit/Svg.h"

namespace corvalis::art {

/// The directions in which a base may point.
inline constexpr double pointingUp = -90;
inline constexpr double pointingDown = 90;

struct BaseShape {
  double width = 11.5;
  /// From the root to the middle of the joint: partners whose roots are two lengths apart fit exactly.
  double length = 22;
  double letterSize = 9;      ///< 0 leaves the letter out.
  double deepestJoint = 100;  ///< A limit, to leave a short base room for its letter.
};

/// One base, growing from `root` in the direction `pointing`. Its letter stays upright.
void base(Svg& svg, Base which, Point root, double pointing, const BaseShape& shape = {});

struct Strand {
  std::string_view sequence;  ///< From the left. A blank leaves a gap.
  Point first;                ///< The root of the leftmost base, on the backbone.
  double pointing = pointingDown;
  Color color = parentDna;
  double pitch = 16.5;
  BaseShape shape{};
  double thickness = 6.5;
  double overhang = 5;  ///< How far the backbone runs on beyond the outer bases.
};

/// The bases alone, for a backbone that takes its own course.
void bases(Svg& svg, const Strand& strand);

/// A straight backbone with its bases.
void strand(Svg& svg, const Strand& strand);

/// A stretch of straight backbone, `thickness` thick, crossed by two slanting strokes about `middle`: the
/// strand runs on here, but is not drawn. At `size` 1 it is 14 long and its strokes 12 high.
void strandBreak(Svg& svg, Point middle, Color color, double thickness, double size = 1);
/// The strokes alone, across a backbone drawn already.
void breakStrokes(Svg& svg, Point middle, double size = 1);

}  // namespace corvalis::art
