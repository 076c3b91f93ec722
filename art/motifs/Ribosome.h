// The ribosome's two subunits, cut open so that the E, P and A sites show.
#pragma once

#include "kit/Svg.h"

namespace corvalis::art {

inline constexpr Color largeSubunitColor = Color::hex(0x8FBDE6);
inline constexpr Color smallSubunitColor = Color::hex(0x86D5C0);

/// Fills `box`. The three pockets for the tRNAs open downwards, the middle one at `pSiteX`; with `exitOpen`,
/// the E site's also opens through the subunit's top, where the spent tRNAs leave.
void largeSubunit(Svg& svg, const Box& box, double pSiteX, bool exitOpen = false);

/// Fills `box`. The mRNA lies along its top, over three beds, the middle one at `pSiteX`.
void smallSubunit(Svg& svg, const Box& box, double pSiteX);

/// Both subunits uncut, filling `box`: a ribosome seen from too far off to show its sites. With `apart`, the
/// small one lies that far below its place, not yet joined to the large one.
void distantRibosome(Svg& svg, const Box& box, double apart = 0);

}  // namespace corvalis::art
