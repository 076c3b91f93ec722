#include "desktop/TextureCache.h"

#include <algorithm>

namespace corvalis {
namespace {

/// Rows. A band stays in the processor's cache on its way to the texture, as a whole picture would not.
constexpr int bandHeight = 32;

double areaOf(Size size) {
  return size.width * size.height;
}

}  // namespace

void TextureCache::beginFrame(double budget) {
  budget_ = budget;
  ++frame_;
  makeRoomFor(0);
}

const InkedTexture* TextureCache::find(const std::string& name) {
  const auto entry = entries_.find(name);
  if (entry == entries_.end() || !entry->second.isFilled) return nullptr;
  entry->second.lastShown = frame_;
  return &entry->second.content;
}

const InkedTexture& TextureCache::add(const std::string& name, const PackedBitmap& bitmap, int halvings) {
  reserve(name, bitmap, halvings);
  Entry& entry = entries_.at(name);
  InkedTexture& content = entry.content;
  int top = 0;
  bitmap.unpack(std::max(bandHeight, 1 << halvings), [&](Bitmap band) {
    for (int i = 0; i < halvings; ++i) band = band.halved();
    const SDL_Rect place{0, top, band.width, band.height};
    SDL_UpdateTexture(content.texture.get(), &place, band.pixels.data(), 4 * band.width);
    top += band.height;
  });
  // Halving spreads the ink beyond its areas.
  content.inkedAreas =
      halvings == 0 ? bitmap.inkedAreas() : std::vector{Box{0, 0, content.size.width, content.size.height}};
  entry.lastShown = frame_;
  entry.isFilled = true;
  return content;
}

bool TextureCache::reserve(const std::string& name, const PackedBitmap& bitmap, int halvings) {
  if (entries_.contains(name)) return false;
  const int shrinking = 1 << halvings;
  const Size size{std::ceil(bitmap.size().width / shrinking), std::ceil(bitmap.size().height / shrinking)};
  makeRoomFor(areaOf(size));
  texels_ += areaOf(size);
  entries_[name] = {{create(size), size, {}}, frame_};
  return true;
}

void TextureCache::makeRoomFor(double texels) {
  while (!entries_.empty() && texels_ + texels > budget_) {
    const auto stalest = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
      return a.second.lastShown < b.second.lastShown;
    });
    if (stalest->second.lastShown >= frame_ - 1) return;
    texels_ -= areaOf(stalest->second.content.size);
    entries_.erase(stalest);
  }
}

Texture TextureCache::create(Size size) const {
  Texture texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    static_cast<int>(size.width), static_cast<int>(size.height)));
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // SDL's last resort, for a computer without any OpenGL, knows only the usual blending.
  if (SDL_SetTextureBlendMode(texture.get(), premultiplied) != 0)
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace corvalis
