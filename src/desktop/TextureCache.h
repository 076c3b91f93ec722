// The textures that were shown last, within a budget.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "desktop/PackedBitmap.h"
#include "desktop/Sdl.h"

namespace corvalis {

struct InkedTexture {
  Texture texture;  ///< Null if the bitmap was empty, or the renderer refused it.
  Size size;
  std::vector<Box> inkedAreas;  ///< The rest is clear, and need not be painted.
};

class TextureCache {
public:
  using Clock = std::chrono::steady_clock;

  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  /// What this frame and the last one show is kept even beyond the budget, which is a number of texels.
  void beginFrame(double budget);

  /// Null if there is none of this name, or it is not filled yet. What these return is valid for this frame.
  [[nodiscard]] const InkedTexture* find(const std::string& name);
  const InkedTexture& add(const std::string& name, const PackedBitmap& bitmap, int halvings = 0);

  /// Goes on filling the texture of this name, a band at a time, until it is full or `deadline` has passed.
  /// Null if it is not full yet. Each call for a name must be given the same bitmap.
  const InkedTexture* fill(const std::string& name, const PackedBitmap& bitmap, int halvings,
                           Clock::time_point deadline);

  /// As `fill`, for a texture that no frame has asked for yet. It is made only where it displaces nothing
  /// but what is neither being shown nor made ahead, so that doing this again and again comes to rest.
  /// Returns whether it is full.
  bool fillAhead(const std::string& name, const PackedBitmap& bitmap, int halvings,
                 Clock::time_point deadline);

private:
  struct Entry {
    InkedTexture content;
    std::int64_t lastShown;
    PackedBitmap::Cursor filled{};
    bool isFilled = false;
    bool isAhead = false;  ///< Made before any frame asked for it, and not shown since.
  };

  /// Returns whether there is room, having let go only of what has not been shown in two frames.
  bool makeRoomFor(double texels, bool sparesAhead = false);
  /// Null if there is no room for it.
  Entry* entryFor(const std::string& name, const PackedBitmap& bitmap, int halvings, bool isAhead);
  static void goOnFilling(Entry& entry, const PackedBitmap& bitmap, int halvings, Clock::time_point deadline);
  [[nodiscard]] Texture create(Size size) const;

  SDL_Renderer* renderer_;
  std::map<std::string, Entry> entries_;
  double budget_ = 0;
  double texels_ = 0;
  std::int64_t frame_ = 0;
};

}  // namespace corvalis
