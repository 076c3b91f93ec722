// Paints the engine's frames in a window.
#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "desktop/PictureLoader.h"
#include "desktop/TextureCache.h"
#include "desktop/Typesetter.h"
#include "desktop/Window.h"
#include "platform/Canvas.h"
#include "platform/Viewport.h"

namespace corvalis {

class SdlCanvas : public Canvas {
public:
  /// Follows `viewport` as it changes. Throws StartFailure if the font is missing.
  SdlCanvas(Window& window, const Viewport& viewport, const std::filesystem::path& assets);

  void keepReady(const std::vector<std::string>& paths) override;

  /// A picture that is still being loaded does not hold the frame up, but is left out of it; so is what
  /// fades in while the frame's time for making textures is spent. A frame that leaves time to spare spends
  /// some of it on the textures of pictures that are yet to show.
  void present(const Frame& frame) override;
  /// Whether the last frame lacked such a picture, and so has to be presented again.
  [[nodiscard]] bool isIncomplete() const { return isIncomplete_; }
  [[nodiscard]] bool isLoading() { return pictures_.isBusy(); }

  /// Has all of the next frame painted: the window has lost or outgrown the last one.
  void invalidate() { kept_.reset(); }

  /// Waits for all the frame's pictures and paints it without presenting it, for `Window::capture`.
  void paint(const Frame& frame);

private:
  void paint(const Frame& frame, std::chrono::milliseconds patience);
  void prepareAhead(TextureCache::Clock::time_point deadline);
  /// Clears what has to be painted, confines painting to it, and returns the marks that may show there.
  [[nodiscard]] std::span<const Mark> paintGround(const Frame& frame);
  /// What `mayWait` may be left out of a frame that has spent its time for making textures.
  void paintPicture(const Mark& mark, const Transform& toPixels, bool isInAHurry, bool mayWait);
  void paintText(const Mark& mark, const Transform& toPixels, bool mayWait);

  SDL_Renderer* renderer_;
  const Viewport& viewport_;
  Typesetter typesetter_;
  PictureLoader pictures_;
  TextureCache textures_{renderer_};
  const bool keepsFrames_;
  std::optional<Frame> kept_;  ///< What the window holds, if that is known.
  bool isIncomplete_ = false;
  std::vector<std::string> coming_;  ///< The pictures that may show, in the order they were named.
  /// Past this, a frame makes no more textures than it must. Never, while waiting for a capture.
  TextureCache::Clock::time_point makingEnds_ = TextureCache::Clock::time_point::max();
  bool hasSetALine_ = false;  ///< In this frame.
};

}  // namespace corvalis
