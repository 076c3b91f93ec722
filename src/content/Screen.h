// The layout constants, worked out once at start-up.
#pragma once

#include "platform/Viewport.h"

namespace corvalis {

struct Screen {
  explicit Screen(const Viewport& viewport)
      : top(viewport.visibleArea().top),
        bottom(contentSize.height - top),
        left(viewport.safeLeft()),
        right(contentSize.width - left) {}

  [[nodiscard]] Point center() const { return {centerX, centerY}; }
  [[nodiscard]] Point fromCenter(double dx, double dy) const { return {centerX + dx, centerY + dy}; }

  double top;  ///< Of the visible area.
  double bottom;
  double left;  ///< Of the safe area.
  double right;
  double centerX = contentSize.width / 2;
  double centerY = contentSize.height / 2;
};

}  // namespace corvalis
