// Turns lines of text into bitmaps, in the app's own font.
#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <string>

#include "desktop/PackedBitmap.h"
#include "desktop/Sdl.h"
#include "platform/Font.h"

namespace corvalis {

class Typesetter {
public:
  /// Throws StartFailure if the font is missing.
  explicit Typesetter(const std::filesystem::path& assets);

  /// White on clear. The font's size is in pixels, and the baseline lies at its ascent, rounded up.
  [[nodiscard]] PackedBitmap set(const std::string& line, Font font);

private:
  using Face = Owned<TTF_Font, TTF_CloseFont>;

  struct Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
  };

  [[nodiscard]] static Face open(const std::filesystem::path& file);

  Library library_;
  Face regular_;
  Face bold_;
};

}  // namespace corvalis
