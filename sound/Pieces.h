// The app's three sounds.
#pragma once

#include "Track.h"

namespace corvalis::sound {

/// A slow waltz that comes to rest and draws breath before it begins again.
[[nodiscard]] Track music();

[[nodiscard]] Track click();

/// A rising call and a pause, made to be played several times in a row.
[[nodiscard]] Track alarm();

}  // namespace corvalis::sound
