// A bitmap as runs of equal pixels. Our drawings take a sixth of the memory so, and unpack ten times as fast
// as their files decode.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "desktop/Bitmap.h"
#include "desktop/Sdl.h"
#include "platform/Geometry.h"

namespace corvalis {

class PackedBitmap {
public:
  /// Where unpacking has got to.
  struct Cursor {
    int top = 0;
    std::size_t run = 0;
  };

  PackedBitmap() = default;
  explicit PackedBitmap(SDL_Surface& surface);

  [[nodiscard]] Size size() const { return {1.0 * width_, 1.0 * height_}; }

  /// Hands out the rows from `from` down, `bandHeight` at a time, for as long as `onBand` returns true.
  /// Returns where the next band would start.
  Cursor unpack(int bandHeight, const std::function<bool(Bitmap band)>& onBand, Cursor from) const;
  [[nodiscard]] bool isDone(const Cursor& cursor) const { return cursor.top >= height_; }

  /// Boxes that do not overlap, and hold every pixel that is not clear and its neighbours.
  [[nodiscard]] std::vector<Box> inkedAreas() const;

private:
  void addRun(int x, int y, int length, Pixel color);

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> colors_;
  std::vector<std::uint8_t> lengths_;       ///< One for each colour. No run goes beyond its row.
  std::vector<std::vector<bool>> isInked_;  ///< By the row and the column of a square tile.
};

}  // namespace corvalis
