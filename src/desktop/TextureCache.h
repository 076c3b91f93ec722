// The textures that were shown last, within a budget.
#pragma once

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
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  /// What this frame and the last one show is kept even beyond the budget, which is a number of texels.
  void beginFrame(double budget);

  /// Null if there is none of this name. What either returns is valid for this frame.
  [[nodiscard]] const InkedTexture* find(const std::string& name);
  const InkedTexture& add(const std::string& name, const PackedBitmap& bitmap, int halvings = 0);

  /// Makes an empty texture for the next `add` of this name to fill. Returns false if it has been made
  /// already.
  bool reserve(const std::string& name, const PackedBitmap& bitmap, int halvings);

private:
  struct Entry {
    InkedTexture content;
    std::int64_t lastShown;
    bool isFilled = false;
  };

  void makeRoomFor(double texels);
  [[nodiscard]] Texture create(Size size) const;

  SDL_Renderer* renderer_;
  std::map<std::string, Entry> entries_;
  double budget_ = 0;
  double texels_ = 0;
  std::int64_t frame_ = 0;
};

}  // namespace corvalis
