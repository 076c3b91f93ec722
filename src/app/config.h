// What is fixed when the app is built. The content area is in platform/Viewport.h, the picture densities in
// platform/Density.h.
#pragma once

#include "scenes/Services.h"

namespace corvalis {

inline constexpr int framesPerSecond = 60;
inline constexpr Color defaultBackground{0, 0, 0.2};

/// From the CMake settings.
[[nodiscard]] Settings builtSettings();

}  // namespace corvalis
