// Replication bubbles: stretches of a helix that have opened and been copied, with a fork at either end.
#pragma once

#include <vector>

#include "motifs/Helix.h"

namespace corvalis::art {

/// The x of a bubble's two forks.
struct Bubble {
  double from;
  double to;
};

/// `parent` with its `bubbles`, given from the left; those that meet are drawn as one. The two daughter
/// helices lie up to `spread` above and below the axis.
void replicatingHelix(Svg& svg, const Helix& parent, const std::vector<Bubble>& bubbles, double spread);

}  // namespace corvalis::art
