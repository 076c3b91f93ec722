// Pixels in memory, as red, green, blue and alpha bytes. The colours are multiplied by alpha, so that
// scaling and turning them leaves no fringe.
#pragma once

#include <cstdint>
#include <vector>

#include "desktop/Sdl.h"

namespace corvalis {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;

  /// Empty if there is no surface.
  [[nodiscard]] static Bitmap from(const Surface& surface);

  /// Half as wide and half as high, rounded up.
  [[nodiscard]] Bitmap halved() const;

  [[nodiscard]] Texture upload(SDL_Renderer* renderer) const;
};

}  // namespace corvalis
