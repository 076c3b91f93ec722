/*
 * Shrinks a bitmap by averaging each block of two by two pixels into one.
 */
#include "desktop/Bitmap.h"

#include <algorithm>

namespace corvalis {
namespace {

Pixel average(Pixel a, Pixel b, Pixel c, Pixel d) {
  // Two bytes at a time, each with room above it for its sum.
  constexpr Pixel mask = 0x00FF00FF;
  const auto ofBytes = [&](unsigned shift) {
    const Pixel sum = (a >> shift & mask) + (b >> shift & mask) + (c >> shift & mask) + (d >> shift & mask);
    // Adding 2 to each sum rounds to the nearest: bytes 1, 1, 2 and 2 make 6, and (6 + 2) / 4 is
    // 2.
    return ((sum + 0x00020002) >> 2U & mask) << shift;
  };
  return ofBytes(0) | ofBytes(8);
}

}  // namespace

Bitmap Bitmap::halved() const {
  Bitmap half{(width + 1) / 2, (height + 1) / 2, {}};
  half.pixels.reserve(static_cast<std::size_t>(half.width) * half.height);
  for (int y = 0; y < height; y += 2) {
    const Pixel* upper = &pixels[static_cast<std::size_t>(y) * width];
    // An odd last row is paired with itself, as is an odd last column below: at width 5, x = 4 has
    // 4 as its neighbour.
    const Pixel* lower = y + 1 < height ? upper + width : upper;
    for (int x = 0; x < width; x += 2) {
      const int next = std::min(x + 1, width - 1);
      half.pixels.push_back(average(upper[x], upper[next], lower[x], lower[next]));
    }
  }
  return half;
}

}  // namespace corvalis
