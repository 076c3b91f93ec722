// The instruments. Each plays one note, named like "A4" (440 Hz); the pieces use only the white keys.
#pragma once

#include <string_view>

#include "Track.h"

namespace corvalis::sound {

/// A soft piano, its key held for `seconds`.
[[nodiscard]] Samples feltPiano(std::string_view note, double seconds);

/// A warm tone that swells, and dies away after `seconds`.
[[nodiscard]] Samples pad(std::string_view note, double seconds);

/// A metal bar struck with a soft mallet.
[[nodiscard]] Samples chime(std::string_view note);

/// A fingertip on hollow wood.
[[nodiscard]] Samples woodBlock(std::string_view note);

}  // namespace corvalis::sound
