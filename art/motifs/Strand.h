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

/// Two slanting strokes about `middle`, across a backbone drawn already: it runs on here, but is not drawn.
/// At `size` 1 they are 12 high.
void breakStrokes(Svg& svg, Point middle, double size = 1);
/// Where a strand runs on through the rest of itself, left out, to the part beyond: a gap about `middle`, 12
/// long, in the backbone drawn already, `thickness` thick (if any), with dots of `color` along it; unlike the
/// strokes that cut a long stretch short.
void restLeftOut(Svg& svg, Point middle, Color color, double thickness);

}  // namespace corvalis::art
