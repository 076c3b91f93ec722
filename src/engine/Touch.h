// One moment of the finger's stay on the screen.
#pragma once

#include <functional>

#include "platform/Device.h"

namespace corvalis {

struct Touch {
  TouchPhase phase = TouchPhase::Began;
  Point at;                ///< In content units.
  Point start;             ///< Where the finger came down.
  int id = 0;              ///< The same from its coming down to its lifting, and never again.
  bool isClaimed = false;  ///< Whether an earlier moment of it was handled.
};

/// Returns whether it has handled the touch. If not, the touch goes on to what lies below.
using TouchHandler = std::function<bool(const Touch&)>;

}  // namespace corvalis
