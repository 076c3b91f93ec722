// Pixels in memory. The colours are multiplied by alpha, so that scaling and turning them leaves no fringe.
#pragma once

#include <cstdint>
#include <vector>

namespace corvalis {

/// Alpha, red, green and blue, from the highest byte down.
using Pixel = std::uint32_t;

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  ///< Row by row.

  /// Half as wide and half as high, rounded up.
  [[nodiscard]] Bitmap halved() const;
};

}  // namespace corvalis
