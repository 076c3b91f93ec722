// The marks that stand for the hydrogen bonds of a base pair in a close-up.
#pragma once

#include "biology/Base.h"
#include "engine/Nodes.h"
#include "engine/Shapes.h"

namespace corvalis {

/// Adds two or three marks, as many as `base` makes with its partner, side by side about `middle`.
inline Nodes addBondMarks(Group& owner, Point middle, Base base) {
  const int count = hydrogenBondsOf(base);
  return Nodes::of(count, [&](int bond) -> Node& {
    return owner.add<Image>("img/binding.png", Size{3, 16},
                            middle + Point{7 * (bond - (count - 1) / 2.0), 0});
  });
}

}  // namespace corvalis
