// Counts whole seconds of the wall clock, so time that the app spends suspended counts too.
#pragma once

#include <cstdint>

#include "engine/Timeline.h"
#include "platform/Device.h"

namespace corvalis {

class TimerSeconds {
public:
  TimerSeconds(Timeline& timeline, const Device& device)
      : timeline_(timeline), device_(device), lastTick(device.wallClock()) {}

  /// Counts on every frame from now on.
  void start() {
    pause();
    timeline_.everyFrame({counting_.watch(), [this] { count(); }});
  }

  void pause() { counting_.renew(); }

  int direct = 1;  ///< 1 counts up, -1 down.
  std::int64_t totalTime = 0;

private:
  void count() {
    const std::int64_t now = device_.wallClock();
    totalTime += direct * (now - lastTick);
    lastTick = now;
  }

  Timeline& timeline_;
  const Device& device_;
  std::int64_t lastTick;
  Lifetime counting_;
};

}  // namespace corvalis
