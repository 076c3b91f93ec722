// A fork: two flat strands with their bases bared, which draw together to the right and wind into a helix.
#pragma once

#include <string_view>

#include "motifs/Helix.h"
#include "motifs/Strand.h"

namespace corvalis::art {

struct Fork {
  Helix closed;     ///< What the fork is opened from. It keeps its look from just past the neck.
  double upperY;    ///< Of the upper backbone, where it runs flat.
  double lowerY;    ///< Of the lower one.
  double shoulder;  ///< The x at which the strands begin to draw together.
  double neck;      ///< The x at which they begin to wind: one where `closed` has its first strand outermost.
  std::string_view sequence;  ///< Of the upper strand; it repeats.
  double lastBase;            ///< The x of a base with the sequence's last letter.
  double pitch = 16.5;
  BaseShape shape{};

  /// The base of the upper strand that lies `places` to the right of `lastBase`.
  [[nodiscard]] Base upperBase(int places) const;
};

void fork(Svg& svg, const Fork& fork);

/// A base of the fork on its way from a rung of the helix, at `openness` 0, to its full shape, at 1.
[[nodiscard]] BaseShape openingBase(const Fork& fork, double openness);

}  // namespace corvalis::art
