// The app's three sounds.
#pragma once

#include "Track.h"

namespace corvalis::sound {

/// A slow waltz of sixteen bars whose last bar, a held chord, leads back into the first without a pause.
[[nodiscard]] Track music();

[[nodiscard]] Track click();

/// A rising call and a pause, made to be played several times in a row.
[[nodiscard]] Track alarm();

}  // namespace corvalis::sound
