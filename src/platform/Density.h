// The four resolutions in which every picture is built, and which of them serves a display.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace corvalis {

struct Density {
  std::string_view suffix;
  double fromScale;      ///< The smallest display scale, in pixels per content unit, that it serves.
  double pixelsPerUnit;  ///< As dense as the largest scale that it serves.

  /// "img/DNA.png" becomes "img/DNA@2x.png".
  [[nodiscard]] std::string fileFor(std::string_view path) const {
    return std::string(path).insert(path.rfind('.'), suffix);
  }
};

/// The densest is made for a 4K display.
inline constexpr std::array<Density, 4> densities{
    {{"", 0, 1.5}, {"@3x", 1.5, 2}, {"@2x", 2, 4}, {"@4x", 4, 6.75}}};

[[nodiscard]] constexpr Density densityFor(double displayScale) {
  Density chosen = densities.front();
  for (const Density& density : densities) {
    if (displayScale >= density.fromScale) chosen = density;
  }
  return chosen;
}

}  // namespace corvalis
