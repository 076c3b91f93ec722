#include "desktop/PngFile.h"

#include <png.h>

namespace corvalis {

// The simplified reader keeps its errors and warnings in the image, where the full one would print them.
Surface readPng(const std::filesystem::path& file, std::string& failure) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
    failure = image.message;
    return nullptr;
  }
  image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  Surface surface(SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(image.width), static_cast<int>(image.height), 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    png_image_free(&image);
    failure = SDL_GetError();
    return nullptr;
  }
  if (png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr) == 0) {
    failure = image.message;
    return nullptr;
  }
  return surface;
}

}  // namespace corvalis
