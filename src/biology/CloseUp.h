// The six base pairs that the close-up panels show, and where they lie.
#pragma once

#include <array>
#include <string_view>

#include "platform/Geometry.h"

namespace corvalis::closeUp {

/// The upper strand from the left, which is 5' to 3'.
inline constexpr std::string_view templateStrand = "CTGGTA";

/// The centres of the lower strand's nucleotides, in the base-pairing panel's coordinates.
inline constexpr std::array<Point, 6> slots{
    {{-159, 28}, {-114, 28}, {-68, 28}, {-23, 28}, {22, 28}, {67, 28}}};

}  // namespace corvalis::closeUp
