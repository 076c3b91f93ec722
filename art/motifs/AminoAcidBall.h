// An amino acid as a bead that bears its three-letter symbol.
#pragma once

#include "biology/AminoAcid.h"
#include "kit/Svg.h"

namespace corvalis::art {

inline constexpr double aminoAcidRadius = 11.4;

[[nodiscard]] Color colorOf(AminoAcid acid);

/// A `grey` ball still rides on its tRNA; a coloured one has joined the chain.
void aminoAcidBall(Svg& svg, Point center, AminoAcid acid, bool grey = false);

}  // namespace corvalis::art
