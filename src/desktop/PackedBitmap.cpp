/*
 * Packs a surface into runs of premultiplied colour and unpacks it in bands of rows. The
 * constructor scans each row and passes its runs to addRun(), which also marks the tiles they ink,
 * and inkedAreas() joins those marks into boxes. Since no run crosses the end of a row, each band
 * ends exactly where a run does.
 */
#include "desktop/PackedBitmap.h"

#include <algorithm>

namespace corvalis {
namespace {

constexpr int longestRun = UINT8_MAX;
constexpr int tileSize = 32;

// Rounds to the nearest: 0x80FF0000 becomes 0x80800000. With alpha 0 the result is 0 whatever the
// colour, which addRun() takes as clear.
Pixel premultiplied(Pixel straight) {
  const Pixel alpha = straight >> 24U;
  const auto part = [&](unsigned shift) {
    return ((straight >> shift & 0xFFU) * alpha + 127) / 255 << shift;
  };
  return alpha << 24U | part(16) | part(8) | part(0);
}

}  // namespace

PackedBitmap::PackedBitmap(SDL_Surface& surface)
    : width_(surface.w),
      height_(surface.h),
      isInked_(height_ / tileSize + 1, std::vector<bool>(width_ / tileSize + 1)) {
  // Converted a row at a time, because a second copy of a backdrop would cost megabytes.
  std::vector<Pixel> row(width_);
  const Surface rowSurface(
      SDL_CreateRGBSurfaceWithFormatFrom(row.data(), width_, 1, 32, 4 * width_, SDL_PIXELFORMAT_ARGB8888));
  // Otherwise the blit would blend each row with the one before it, which is still in the buffer.
  SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
  for (int y = 0; y < height_; ++y) {
    const SDL_Rect source{0, y, width_, 1};
    SDL_BlitSurface(&surface, &source, rowSurface.get(), nullptr);
    // `x` goes one past the row to close its last run. A row of 300 equal pixels becomes runs of
    // 255 and 45.
    for (int start = 0, x = 1; x <= width_; ++x) {
      if (x < width_ && row[x] == row[start] && x - start < longestRun) continue;
      addRun(start, y, x - start, premultiplied(row[start]));
      start = x;
    }
  }
  colors_.shrink_to_fit();
  lengths_.shrink_to_fit();
}

PackedBitmap::Cursor PackedBitmap::unpack(int bandHeight, const std::function<bool(Bitmap)>& onBand,
                                          Cursor from) const {
  while (from.top < height_) {
    Bitmap band{width_, std::min(bandHeight, height_ - from.top), {}};
    band.pixels.resize(static_cast<std::size_t>(band.width) * band.height);
    for (auto next = band.pixels.begin(); next != band.pixels.end(); ++from.run)
      next = std::fill_n(next, lengths_[from.run], colors_[from.run]);
    // Moved on before the call, so the band at which `onBand` stops counts as handed out.
    // `bandHeight` must be above 0, or this would never advance.
    from.top += band.height;
    if (!onBand(std::move(band))) break;
  }
  return from;
}

std::vector<Box> PackedBitmap::inkedAreas() const {
  std::vector<Box> areas;
  double top = 0;
  for (const std::vector<bool>& tiles : isInked_) {
    const auto edgeOf = [&](auto tile) { return static_cast<double>(tileSize * (tile - tiles.begin())); };
    for (auto end = tiles.begin(); end != tiles.end();) {
      const auto first = std::find(end, tiles.end(), true);
      end = std::find(first, tiles.end(), false);
      // Inked tiles side by side share a box: for clear, inked, inked, clear, inked the boxes span
      // 32 to 96 and 128 to 160.
      if (first != end) areas.push_back({edgeOf(first), top, edgeOf(end), top + tileSize});
    }
    top += tileSize;
  }
  return areas;
}

void PackedBitmap::addRun(int x, int y, int length, Pixel color) {
  colors_.push_back(color);
  lengths_.push_back(static_cast<std::uint8_t>(length));
  if (color == 0) return;
  // Reaches one pixel beyond the run on every side. At y = 0 the division -1 / 32 gives 0, and the
  // extra row and column of `isInked_` take in the far edges.
  for (int row = (y - 1) / tileSize; row <= (y + 1) / tileSize; ++row) {
    for (int column = (x - 1) / tileSize; column <= (x + length) / tileSize; ++column)
      isInked_[row][column] = true;
  }
}

}  // namespace corvalis
