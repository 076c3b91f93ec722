// The finished mRNA as it leaves the nucleus, for the cell that it goes out into.
#pragma once

#include "kit/Path.h"

namespace corvalis::art {

/// Points close enough together to cover the exported mRNA's picture wherever it is drawn: its backbone, its
/// bases, its tail and its cap, in the picture's units from its centre.
[[nodiscard]] Points exportedMessengerOutline();
/// The middle of its cap.
[[nodiscard]] Point exportedMessengerCap();

}  // namespace corvalis::art
