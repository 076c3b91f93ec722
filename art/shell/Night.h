// The app's own look: a glowing helix against a night-blue ground.
#pragma once

#include "motifs/Helix.h"

namespace corvalis::art::shell {

inline constexpr Color aqua = Color::hex(0x3CC6CB);
inline constexpr Color azure = Color::hex(0x4F8FE6);
inline constexpr Color moonlight = Color::hex(0xC5D8F5);  ///< Quiet lettering on the night ground.

/// Fills `area` with the ground, which darkens towards the picture's lower right.
void night(Svg& svg, const Path& area);

/// A round light that fades to nothing at `radius`.
void glow(Svg& svg, Point center, double radius, Color color);

/// A helix in colours that stand out at night, reaching `reach` either way from the origin.
[[nodiscard]] Helix brightHelix(double reach);

}  // namespace corvalis::art::shell
