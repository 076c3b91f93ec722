// The cap on an mRNA's 5' end, drawn alike wherever the strand shows it.
#pragma once

#include "kit/Svg.h"

namespace corvalis::art {

/// A round body about `middle`, `halfWidth` across each way and a little less high, in the colour of the
/// guanine that it is made from, named on it unless `isNamed` is false.
void rnaCap(Svg& svg, Point middle, double halfWidth, bool isNamed = true);

}  // namespace corvalis::art
