// The structure that all amino acids share, as a model of balls and sticks.
#pragma once

#include "kit/Svg.h"

namespace corvalis::art {

inline constexpr Color sideChainColor = Color::hex(0x9ADB8E);

/// Where each atom lies.
struct AminoAcidModel {
  Point carbon;
  Point hydrogen;
  Point sideChain;
  Point nitrogen;
  Point aminoHydrogen1;
  Point aminoHydrogen2;
  Point carboxylCarbon;
  Point carbonylOxygen;
  Point hydroxylOxygen;
  Point hydroxylHydrogen;
  double radius = 0;  ///< Of a carbon atom.
  bool isAlanine =
      false;  ///< Has its methyl group, drawn atom by atom, in place of the R that stands for any side chain.
};

void aminoAcidModel(Svg& svg, const AminoAcidModel& model);

}  // namespace corvalis::art
