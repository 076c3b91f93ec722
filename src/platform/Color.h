// A colour with its opacity, each part from 0 to 1.
#pragma once

#include <cstdint>

namespace corvalis {

struct Color {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;

  // Bits above the lowest 24 are ignored and the result is opaque: 0xFF8000 gives 1, 128 / 255
  // (about 0.5) and 0.
  [[nodiscard]] static constexpr Color hex(std::uint32_t rgb) {
    return {((rgb >> 16U) & 0xFFU) / 255.0, ((rgb >> 8U) & 0xFFU) / 255.0, (rgb & 0xFFU) / 255.0};
  }

  [[nodiscard]] constexpr Color faded(double opacity) const { return {red, green, blue, alpha * opacity}; }

  // A share of 0 gives this colour and 1 the other; shares outside that range are not clamped.
  // Opacity is mixed too, so white halfway to `transparent` is a half-opaque grey.
  [[nodiscard]] constexpr Color mixedWith(Color other, double share) const {
    return {red + (other.red - red) * share, green + (other.green - green) * share,
            blue + (other.blue - blue) * share, alpha + (other.alpha - alpha) * share};
  }

  friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color white{1, 1, 1};
inline constexpr Color black{0, 0, 0};
inline constexpr Color transparent{0, 0, 0, 0};

}  // namespace corvalis
