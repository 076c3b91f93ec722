// What a window shows, pixel by pixel.
#pragma once

#include "desktop/Bitmap.h"
#include "desktop/Window.h"

namespace corvalis {

// Copies a window's picture once, when constructed, and converts it to ARGB8888 so that at() and
// count() can read it as Pixels. What the window draws later does not show here; comparing before
// and after takes two Shots.
class Shot {
public:
  explicit Shot(const Window& window)
      : surface_(SDL_ConvertSurfaceFormat(window.capture().get(), SDL_PIXELFORMAT_ARGB8888, 0)) {}

  /// Without alpha.
  [[nodiscard]] Pixel at(int x, int y) const {
    // Indexing by width relies on rows without padding, which 32-bit pixels give. The position is
    // not checked against the size.
    return static_cast<const Pixel*>(surface_->pixels)[y * surface_->w + x] & 0xFFFFFFU;
  }

  /// How many pixels pass the test.
  template <typename Test>
  [[nodiscard]] int count(Test test) const {
    int passed = 0;
    for (int i = 0; i < surface_->w * surface_->h; ++i)
      passed += test(at(i % surface_->w, i / surface_->w)) ? 1 : 0;
    return passed;
  }

  friend bool operator==(const Shot& a, const Shot& b) {
    // The length comes from `a` alone, so both must have the same size. Alpha is compared too,
    // unlike in at().
    return SDL_memcmp(a.surface_->pixels, b.surface_->pixels,
                      std::size_t{4} * a.surface_->w * a.surface_->h) == 0;
  }

private:
  Surface surface_;
};

[[nodiscard]] inline int blueOf(Pixel pixel) {
  // Blue is the lowest byte: 0x20A040 gives 0x40, or 64.
  return static_cast<int>(pixel & 0xFFU);
}

}  // namespace corvalis
