#include "desktop/Bitmap.h"

#include <algorithm>

namespace corvalis {

Bitmap Bitmap::from(const Surface& surface) {
  const Surface rgba(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!rgba) return {};
  Bitmap bitmap{rgba->w, rgba->h, {}};
  const auto* first = static_cast<const std::uint8_t*>(rgba->pixels);
  bitmap.bytes.assign(first, first + std::ptrdiff_t{4} * rgba->w * rgba->h);
  for (std::size_t i = 0; i < bitmap.bytes.size(); i += 4) {
    std::uint8_t* pixel = &bitmap.bytes[i];
    for (int part = 0; part < 3; ++part)
      pixel[part] = static_cast<std::uint8_t>((pixel[part] * pixel[3] + 127) / 255);
  }
  return bitmap;
}

Bitmap Bitmap::halved() const {
  Bitmap half{(width + 1) / 2, (height + 1) / 2, {}};
  half.bytes.reserve(std::size_t{4} * half.width * half.height);
  const auto at = [this](int x, int y) {
    return &bytes[std::size_t{4} * (std::min(y, height - 1) * width + std::min(x, width - 1))];
  };
  for (int y = 0; y < height; y += 2) {
    for (int x = 0; x < width; x += 2) {
      for (int part = 0; part < 4; ++part) {
        half.bytes.push_back(static_cast<std::uint8_t>(
            (at(x, y)[part] + at(x + 1, y)[part] + at(x, y + 1)[part] + at(x + 1, y + 1)[part] + 2) / 4));
      }
    }
  }
  return half;
}

Texture Bitmap::upload(SDL_Renderer* renderer) const {
  Texture texture(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!texture) return texture;
  SDL_UpdateTexture(texture.get(), nullptr, bytes.data(), width * 4);
  const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  if (SDL_SetTextureBlendMode(texture.get(), premultiplied) != 0)
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace corvalis
