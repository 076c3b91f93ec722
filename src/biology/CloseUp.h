// The six base pairs that the close-up panels show, and where they lie.
#pragma once

#include <array>
#include <string_view>

#include "biology/Base.h"
#include "platform/Geometry.h"

namespace corvalis::closeUp {

/// The upper strand from the left, which is 5' to 3'.
inline constexpr std::string_view templateStrand = "CTGGTA";

inline constexpr int pairCount = 6;

/// The base that faces the template in the pair of this index, counted from the left.
[[nodiscard]] constexpr Base partnerAt(int pair, NucleicAcid strand = NucleicAcid::DNA) {
  return partnerOf(baseOf(templateStrand.at(static_cast<std::size_t>(pair))), strand);
}

/// The x of each pair in the zoomed-DNA panel's coordinates, and the centre of the card that they lie on.
inline constexpr std::array<double, pairCount> zoomedPairs{-116, -62.5, -8, 45, 98.5, 152.5};
inline constexpr Point zoomedCard{18, 0};

/// The centres of the lower strand's nucleotides, in the base-pairing panel's coordinates.
inline constexpr std::array<Point, pairCount> slots{
    {{-159, 28}, {-114, 28}, {-68, 28}, {-23, 28}, {22, 28}, {67, 28}}};

}  // namespace corvalis::closeUp
