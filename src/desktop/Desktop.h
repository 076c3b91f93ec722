// The app on a desktop: the platform's parts put together, and the loop that drives them.
#pragma once

#include "app/MainClass.h"
#include "desktop/DesktopDevice.h"
#include "desktop/Folders.h"
#include "desktop/SdlAudio.h"
#include "desktop/SdlCanvas.h"
#include "desktop/XdgMail.h"

namespace corvalis {

class Desktop {
public:
  /// Throws StartFailure.
  Desktop();

  /// Until the window is closed or the app asks to end.
  void run();

private:
  void handle(const SDL_Event& event);
  void handleWindow(const SDL_WindowEvent& event);
  void touch(TouchPhase phase, int x, int y);

  Window window_;
  Viewport viewport_{window_.pixels()};
  SdlCanvas canvas_{window_, viewport_, assetFolder()};
  SdlAudio audio_{assetFolder()};
  DesktopDevice device_{viewport_, assetFolder(), documentsFolder()};
  XdgMail mail_{documentsFolder()};
  OfflineAnalytics analytics_;
  MainClass app_;
  bool isRunning_ = true;
  bool isSuspended_ = false;
};

}  // namespace corvalis
