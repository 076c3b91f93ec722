// The app in a browser: the platform's parts put together. The page drives it.
#pragma once

#include "app/MainClass.h"
#include "platform/FrameClock.h"
#include "web/BrowserAudio.h"
#include "web/BrowserCanvas.h"
#include "web/BrowserDevice.h"
#include "web/BrowserMail.h"

namespace corvalis {

class Browser {
public:
  /// `page` holds the JavaScript half of each part: see page/main.js.
  Browser(const emscripten::val& page, std::uint32_t seed);

  /// `now` is a steady clock's reading in milliseconds. No time passes while pictures are awaited.
  void onFrame(double now);
  void onTouch(TouchPhase phase, Point pixel) { app_.onTouch(phase, viewport_.toContent(pixel)); }
  void onSystemEvent(SystemEvent event);
  /// Returns whether the app has swallowed it.
  bool onBackKey();
  void onResize(Size pixels);
  /// Has the next frame painted whole in any case.
  void invalidate() {
    canvas_.forget();
    app_.stage().invalidate();
  }

private:
  Viewport viewport_;
  BrowserCanvas canvas_;
  BrowserAudio audio_;
  BrowserDevice device_;
  BrowserMail mail_;
  OfflineAnalytics analytics_;
  MainClass app_;
  FrameClock clock_;
};

}  // namespace corvalis
