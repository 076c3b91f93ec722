// Replication bubbles: stretches of a helix that have opened and been copied, with a fork at either end.
#pragma once

#include <vector>

#include "motifs/Helix.h"

namespace corvalis::art {

/// The x of a bubble's two forks.
struct Bubble {
  double from;
  double to;
  bool merged = false;  ///< Grown from more than one origin, and sealed where the bubbles met.
};

/// `parent` with its `bubbles`, given from the left; those that meet are drawn as one. The two daughter
/// helices lie up to `spread` above and below the axis.
void replicatingHelix(Svg& svg, const Helix& parent, const std::vector<Bubble>& bubbles, double spread);

/// What `replicatingHelix` draws at the fork that lies at `x`, and nothing else: the polymerases there on the
/// side that lies `spread` from the axis, and its helicase if `withHelicase`.
void forkEnzymes(Svg& svg, const Helix& parent, const std::vector<Bubble>& bubbles, double spread, double x,
                 bool withHelicase);

/// The side of `bubble` that lies `spread` below the axis (above it, where `spread` is negative), as one
/// helix: the parent strand outside, the new strand inside it. Where it has a gap, it is drawn in pieces.
[[nodiscard]] Helix daughterOf(const Helix& parent, const Bubble& bubble, double spread);

/// Where the polymerase that makes the leading strand at the left fork of the upper side works.
[[nodiscard]] Point leadingPolymeraseAt(const Helix& parent, const Bubble& bubble, double spread);

}  // namespace corvalis::art
