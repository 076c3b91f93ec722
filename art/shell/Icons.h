// The signs on the controls: line drawings about 20 units across.
#pragma once

#include <string_view>

#include "kit/Svg.h"

namespace corvalis::art::shell {

/// Both parts are SVG path data about the origin.
struct Icon {
  // Stroked by icon, while the solids are filled in the same colour.
  std::string_view lines;
  std::string_view solids{};
};

namespace icons {

// Pairs that follow an M are joined by straight lines, and a minus sign also separates numbers:
// this one runs (-3.5, -8), (4.5, 0), (-3.5, 8).
inline constexpr Icon next{"M-3.5-8 4.5 0-3.5 8"};
inline constexpr Icon previous{"M3.5-8-4.5 0 3.5 8"};
inline constexpr Icon tick{"M-8 0-2.5 6 8-6"};
inline constexpr Icon cross{"M-6-6 6 6M6-6-6 6"};
inline constexpr Icon menu{"M-10-7H10M-10 0H10M-10 7H10"};
inline constexpr Icon power{"M0-10V-1M-5.5-6.5A9 9 0 1 0 5.5-6.5"};
inline constexpr Icon restart{"M-7.5-4.5A8.7 8.7 0 1 1-8.2 3M-8.5-9.5V-3.5H-2.5"};
// The ring takes two half arcs because an SVG arc that ends where it starts draws nothing.
inline constexpr Icon info{"M0-9.5A9.5 9.5 0 1 0 0 9.5 9.5 9.5 0 1 0 0-9.5M0 0V5",
                           "M0-5.9A1.5 1.5 0 1 0 0-2.9 1.5 1.5 0 1 0 0-5.9"};
inline constexpr Icon leave{"M0-9H-8V9H0M-2 0H10M5.5-4.5 10 0 5.5 4.5"};
inline constexpr Icon mail{"M-10-7H10V7H-10ZM-10-6 0 2 10-6"};
// Each note head is one arc that stops 0.1 short of its start, at 6.6 instead of 6.5 for the
// first, since with equal ends it would vanish; Z closes the gap.
inline constexpr Icon music{"M-4 6.5V-6.5L7.5-9V4M-4-4.5 7.5-7",
                            "M-2.9 6.5A3.7 3.2 0 1 0-2.9 6.6ZM8.6 4A3.7 3.2 0 1 0 8.6 4.1Z"};
inline constexpr Icon sound{"M3.5-3.5Q6.5 0 3.5 3.5M7-7.5Q13.5 0 7 7.5", "M-11-4H-6.5L0-9.5V9.5L-6.5 4H-11Z"};
inline constexpr Icon star{"", "M0-10 2.9-3.5 10-2.7 4.7 2.1 6.2 9 0 5.5-6.2 9-4.7 2.1-10-2.7-2.9-3.5Z"};

}  // namespace icons

inline void icon(Svg& svg, const Icon& which, Point at, double scale = 1, Color color = white) {
  svg.placed(at, scale, [&] {
    svg.stroke(Path(std::string(which.lines)), color, 2.3);
    svg.fill(Path(std::string(which.solids)), color);
  });
}

}  // namespace corvalis::art::shell
