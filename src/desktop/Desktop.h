// The app on a desktop: the platform's parts put together, and the loop that drives them.
#pragma once

#include <optional>
#include <random>

#include "app/MainClass.h"
#include "desktop/DesktopDevice.h"
#include "desktop/Folders.h"
#include "desktop/SdlAudio.h"
#include "desktop/SdlCanvas.h"
#include "desktop/XdgMail.h"

namespace corvalis {

class Desktop {
public:
  struct Setup {
    std::filesystem::path assets = assetFolder();
    std::filesystem::path documents = documentsFolder();
    std::optional<Size> hiddenSize{};  ///< In place of the full screen.
    std::uint64_t seed = std::random_device()();
  };

  /// Shows the first frame. Throws StartFailure.
  explicit Desktop(const Setup& setup);

  /// Until the window is closed or the app asks to end.
  void run();

  /// One turn of the loop: time passes, the events that have come are handled, and what has changed is drawn.
  /// Returns whether anything had.
  bool runFrame(int elapsed);

  [[nodiscard]] MainClass& app() { return app_; }
  [[nodiscard]] SdlCanvas& canvas() { return canvas_; }
  [[nodiscard]] Window& window() { return window_; }

private:
  void handle(const SDL_Event& event);
  void handleWindow(const SDL_WindowEvent& event);
  void touch(TouchPhase phase, int x, int y);

  Window window_;
  Viewport viewport_{window_.pixels()};
  SdlCanvas canvas_;
  SdlAudio audio_;
  DesktopDevice device_;
  XdgMail mail_;
  OfflineAnalytics analytics_;
  MainClass app_;
  bool isRunning_ = true;
  bool isSuspended_ = false;
};

}  // namespace corvalis
