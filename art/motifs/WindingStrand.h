// A single strand that takes a course of its own, as free RNA does.
#pragma once

#include <string_view>

#include "motifs/Strand.h"

namespace corvalis::art {

struct WindingStrand {
  Points course;
  std::string_view sequence;  ///< From the start of the course; it repeats. A blank leaves a gap.
  double side = pointingUp;   ///< Where the bases point while the course runs to the right.
  Color color = rna;
  double pitch = 16.5;
  BaseShape shape{};
  double thickness = 6.5;
};

/// The first base stands half a pitch from the start.
void windingStrand(Svg& svg, const WindingStrand& strand);

/// The poly-A tail: the adenines of `insulin::polyATail`, spread evenly along the whole of `strand.course`
/// on its backbone, whatever `strand.pitch` says.
void polyATail(Svg& svg, WindingStrand strand);

}  // namespace corvalis::art
