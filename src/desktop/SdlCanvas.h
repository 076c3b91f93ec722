// Paints the engine's frames in a window.
#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <tuple>

#include "desktop/Bitmap.h"
#include "desktop/Window.h"
#include "platform/Canvas.h"
#include "platform/Viewport.h"

namespace corvalis {

class SdlCanvas : public Canvas {
public:
  /// Follows `viewport` as it changes. Throws StartFailure if the font is missing.
  SdlCanvas(Window& window, const Viewport& viewport, std::filesystem::path assets);

  void keepReady(const std::vector<std::string>& paths) override;
  void present(const Frame& frame) override;

  /// Paints without presenting, for `Window::capture`.
  void paint(const Frame& frame);

private:
  struct Level {
    Texture texture;
    Size pixels;
  };

  void paintPicture(const Mark& mark, const Transform& toPixels);
  void paintText(const Mark& mark, const Transform& toPixels);
  void paintShape(const Mark& mark, const Transform& toPixels);
  void paintQuad(SDL_Texture* texture, const Box& crop, const Box& box, const Transform& toPixels,
                 Color color);
  const std::vector<Level>& levelsOf(const std::string& path);

  Window& window_;
  const Viewport& viewport_;
  std::filesystem::path assets_;
  std::map<Weight, Owned<TTF_Font, TTF_CloseFont>> fonts_;
  std::map<std::string, std::vector<Level>> pictures_;
  std::map<std::tuple<std::string, Weight, double>, Level> lines_;
};

}  // namespace corvalis
