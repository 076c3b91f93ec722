#include "web/Browser.h"

namespace corvalis {

Browser::Browser(const emscripten::val& page, std::uint32_t seed)
    : viewport_(page["display"]["pixels"].as<Size>(), page["display"]["sideInset"].as<double>()),
      canvas_(page["painter"], page["pictures"], viewport_),
      audio_(page["mixer"]),
      device_(page["device"], viewport_),
      mail_(page["mail"]),
      app_({canvas_, audio_, device_, mail_, analytics_}, seed) {}

void Browser::onFrame(double now) {
  const int elapsed = clock_.elapsedUntil(static_cast<std::int64_t>(now));
  if (!canvas_.isWaiting()) app_.advance(elapsed);
  app_.draw();
}

void Browser::onSystemEvent(SystemEvent event) {
  // A hidden page may never hear that the finger was lifted.
  if (event == SystemEvent::Suspend) app_.cancelTouch();
  app_.onSystemEvent(event);
  // A hidden page may lose what it has painted.
  if (event == SystemEvent::Resume) invalidate();
}

// A page hears of the key only when it has been released.
bool Browser::onBackKey() {
  return app_.onKey({.name = "back", .isRelease = true});
}

void Browser::onResize(Size pixels) {
  viewport_.resize(pixels);
  invalidate();
}

}  // namespace corvalis
