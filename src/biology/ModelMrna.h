// Where the codons of `insulin::codons` lie on the strand that the ribosome reads. Lengths run from the left
// edge of the strand's picture, a little short of its 5' end, the cap's outer side.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "biology/Insulin.h"

namespace corvalis::insulin {

/// The amino acid that joins the chain as this number, from methionine at 1.
[[nodiscard]] inline AminoAcid aminoAcidNumber(int number) {
  return translate(codons.at(number - 1)).value();
}

/// The bases of the first `count` codons, from the start codon.
[[nodiscard]] inline std::string firstCodons(int count) {
  std::string bases;
  for (int i = 0; i < count; ++i) bases += codons.at(i);
  return bases;
}

/// The poly-A tail as it is drawn, in both topics: eight adenines stand for its couple of hundred.
inline constexpr std::string_view polyATail = "AAAAAAAA";

/// From the left edge of the strand's picture to the end of the tail.
inline constexpr double strandLength = 1213;
inline constexpr double startCodonX = 143;

/// The 5' cap sits on the strand right against its first base: its flat side there, and its outer side, the
/// strand's 5' end, a cap's width to the left.
inline constexpr double capFlatSideX = 41.25;
inline constexpr double capWidth = 25;
inline constexpr double fivePrimeEndX = capFlatSideX - capWidth;

/// From one site of the ribosome to the next: how far the tRNAs and the chain move at each shift.
inline constexpr double codonShift = 41;

/// How far the strand has fallen behind the tRNAs after 0 to 21 shifts.
inline constexpr std::array<double, 22> strandCorrection{0, 0, 1, 1, 1, 1, 1, 2, 2, 3, 3,
                                                         3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4};

/// How far the strand has moved to the left after `shifts` shifts.
[[nodiscard]] constexpr double strandTravel(int shifts) {
  return codonShift * shifts - strandCorrection.at(shifts);
}

/// The middle of `codons[index]`. It is within half a unit of the A site after `index` - 1 shifts, and of the
/// P site after one more.
[[nodiscard]] constexpr double codonX(int index) {
  const auto correctionAfter = [](int shifts) {
    return strandCorrection.at(std::clamp(shifts, 0, static_cast<int>(strandCorrection.size()) - 1));
  };
  return startCodonX + codonShift * index - (correctionAfter(index - 1) + correctionAfter(index)) / 2;
}

}  // namespace corvalis::insulin
