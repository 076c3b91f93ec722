#include "desktop/Typesetter.h"

namespace corvalis {

Typesetter::Typesetter(const std::filesystem::path& assets)
    : regular_(open(assets / "font/Roboto-Regular.ttf")), bold_(open(assets / "font/Roboto-Bold.ttf")) {}

PackedBitmap Typesetter::set(const std::string& line, Font font) {
  TTF_Font* face = (font.weight == Weight::Bold ? bold_ : regular_).get();
  // SDL takes whole points only, so the size is given as the resolution of a 1-point font.
  const auto dotsPerInch = static_cast<unsigned>(std::lround(font.size * 72));
  TTF_SetFontSizeDPI(face, 1, dotsPerInch, dotsPerInch);
  const Surface surface(TTF_RenderUTF8_Blended(face, line.c_str(), {255, 255, 255, 255}));
  return surface ? PackedBitmap(*surface) : PackedBitmap();
}

Typesetter::Face Typesetter::open(const std::filesystem::path& file) {
  Face face(TTF_OpenFont(file.c_str(), 12));
  if (!face) throw StartFailure("cannot load the font " + file.filename().string());
  // Glyphs keep their true places between the pixels, so a line is as wide as the engine measured it.
  TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT_SUBPIXEL);
  return face;
}

}  // namespace corvalis
