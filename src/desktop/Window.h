// The window and its renderer.
#pragma once

#include <filesystem>
#include <optional>

#include "desktop/Sdl.h"
#include "platform/Geometry.h"

namespace corvalis {

class Window {
public:
  /// Fills the display or, given a size in pixels, draws out of sight. Throws StartFailure.
  explicit Window(std::optional<Size> hiddenSize = {});

  [[nodiscard]] SDL_Renderer* renderer() const { return renderer_.get(); }
  [[nodiscard]] Size pixels() const;

  /// The pixel under a point of the window, which differs on displays of high density.
  [[nodiscard]] Point toPixels(Point inWindow) const;

  /// Whether a frame is still there to be painted over once it has been presented.
  [[nodiscard]] bool keepsFrames() const { return keepsFrames_; }

  void setIcon(const std::filesystem::path& file);

  /// What has been drawn since the last frame was presented.
  [[nodiscard]] Surface capture() const;

private:
  struct Video {
    explicit Video(bool needsDisplay);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  };

  Video video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  bool keepsFrames_ = false;
};

}  // namespace corvalis
