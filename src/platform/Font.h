// Roboto, the app's one typeface, and its measures. They are built in, so text wraps alike on every device.
#pragma once

#include <string_view>

namespace corvalis {

enum class Weight { Regular, Bold };

struct Font {
  double size = 12;
  Weight weight = Weight::Bold;

  /// From the top of a line to its baseline.
  [[nodiscard]] constexpr double ascent() const { return size * 1900 / 2048; }
  [[nodiscard]] constexpr double lineHeight() const { return size * 2400 / 2048; }
  [[nodiscard]] constexpr double capHeight() const { return size * 1456 / 2048; }

  /// The width of one line of UTF-8 text, without kerning.
  [[nodiscard]] double widthOf(std::string_view text) const;

  friend constexpr bool operator==(Font, Font) = default;
};

}  // namespace corvalis
