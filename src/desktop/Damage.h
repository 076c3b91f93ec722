// Where one frame differs from another.
#pragma once

#include "platform/Canvas.h"

namespace corvalis {

/// A box, in content units, outside which the two look the same but for their smooth edges. Empty if they are
/// the same. Their backgrounds are not compared.
[[nodiscard]] Box damageBetween(const Frame& before, const Frame& after);

}  // namespace corvalis
